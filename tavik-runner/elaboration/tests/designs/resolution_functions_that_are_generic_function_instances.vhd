-- Resolved subtypes whose resolution functions are instances of generic functions: scalar signals, a
-- record resolved as a whole and an array resolved element by element, the instances declared in a
-- package (one with the generics' defaults) and in the architecture.
package res_pkg is
  type int_array is array (natural range <>) of integer;
  function combine generic (constant MODE_SUM : boolean := true; constant EMPTY : integer := 0)
    parameter (drivers : int_array) return integer;
  function sum_res is new combine;
  function max_res is new combine generic map (MODE_SUM => false, EMPTY => integer'low);
  subtype summed_int is sum_res integer;
  subtype max_int is max_res integer;
end package;

package body res_pkg is
  function combine generic (constant MODE_SUM : boolean := true; constant EMPTY : integer := 0)
    parameter (drivers : int_array) return integer is
    variable acc : integer := EMPTY;
  begin
    for i in drivers'range loop
      if MODE_SUM then
        acc := acc + drivers(i);
      elsif drivers(i) > acc then
        acc := drivers(i);
      end if;
    end loop;
    return acc;
  end function;
end package body;

use work.res_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    a, b : integer;
  end record;
  type pair_arr is array (natural range <>) of pair_t;
  function pick generic (constant USE_LAST : boolean := false) parameter (d : pair_arr) return pair_t is
    variable r : pair_t := (0, 0);
  begin
    for i in d'range loop
      if USE_LAST then
        r := d(i);
      else
        r := (r.a + d(i).a, r.b + d(i).b);
      end if;
    end loop;
    return r;
  end function;
  function add_pairs is new pick;
  subtype pair_sum is add_pairs pair_t;
  type vec_t is array (0 to 1) of integer;
  subtype res_vec is (sum_res) vec_t;
  signal total : summed_int := 0;
  signal top : max_int;
  signal p : pair_sum := (0, 0);
  signal v : res_vec := (0, 0);
begin
  total <= 5;
  total <= 7 after 1 ns;
  process
  begin
    total <= -2;
    wait for 2 ns;
    total <= 100;
    wait;
  end process;
  top <= 3;
  top <= 9 after 1 ns, -4 after 3 ns;
  p <= (1, 2);
  p <= (10, 20);
  v <= (1, 2);
  v <= (3, 4) after 1 ns;
  process
  begin
    wait for 0 ns;
    report "t0 total " & integer'image(total) & " top " & integer'image(top);
    wait for 1500 ps;
    report "t1.5 total " & integer'image(total) & " top " & integer'image(top);
    wait for 2 ns;
    report "t3.5 total " & integer'image(total) & " top " & integer'image(top);
    report "p " & integer'image(p.a) & "," & integer'image(p.b) & " v " & integer'image(v(0)) & "," &
      integer'image(v(1));
    wait;
  end process;
end architecture;
