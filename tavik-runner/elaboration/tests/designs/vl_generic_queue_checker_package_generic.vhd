library ieee;
use ieee.std_logic_1164.all;

package queue_gpkg is
  generic (type elem_t; capacity : positive := 4);
  type elem_array_t is array (0 to capacity - 1) of elem_t;
  type queue_t is protected
    procedure put(x : elem_t);
    impure function get return elem_t;
    impure function peek return elem_t;
    impure function count return natural;
    impure function full return boolean;
  end protected;
end package;

package body queue_gpkg is
  type queue_t is protected body
    variable items : elem_array_t;
    variable rd, n : natural := 0;

    procedure put(x : elem_t) is
    begin
      assert n < capacity report "queue overflow" severity failure;
      items((rd + n) mod capacity) := x;
      n := n + 1;
    end procedure;

    impure function get return elem_t is
      variable r : elem_t := items(rd);
    begin
      assert n > 0 report "queue underflow" severity failure;
      rd := (rd + 1) mod capacity;
      n := n - 1;
      return r;
    end function;

    impure function peek return elem_t is
    begin
      return items(rd);
    end function;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function full return boolean is
    begin
      return n = capacity;
    end function;
  end protected body;
end package body;

-- a checker built over any queue instance and a matching image function
package checker_gpkg is
  generic (
    package q is new work.queue_gpkg generic map (<>);
    function image(x : q.elem_t) return string
  );
  use q.all;
  procedure expect_next(variable qu : inout queue_t; actual : elem_t; variable errors : inout natural);
end package;

package body checker_gpkg is
  procedure expect_next(variable qu : inout queue_t; actual : elem_t; variable errors : inout natural) is
    variable e : elem_t;
  begin
    if qu.count = 0 then
      report "nothing expected, got " & image(actual) severity error;
      errors := errors + 1;
      return;
    end if;
    e := qu.get;
    if e = actual then
      report "ok " & image(actual);
    else
      report "expected " & image(e) & " got " & image(actual) severity error;
      errors := errors + 1;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package utils_pkg is
  function gmax generic (type t; function less(a, b : t) return boolean) parameter (a, b : t) return t;
  function slv_less(a, b : std_logic_vector) return boolean;
  function slv8_image(x : std_logic_vector(7 downto 0)) return string;
  function int_image(x : integer) return string;
end package;

package body utils_pkg is
  function gmax generic (type t; function less(a, b : t) return boolean) parameter (a, b : t) return t is
  begin
    if less(a, b) then
      return b;
    end if;
    return a;
  end function;

  function slv_less(a, b : std_logic_vector) return boolean is
  begin
    return a < b;
  end function;

  function slv8_image(x : std_logic_vector(7 downto 0)) return string is
  begin
    return "x""" & to_hstring(x) & """";
  end function;

  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

-- a stream source whose data type is a generic
entity source is
  generic (type data_t; init : data_t; function next_of(x : data_t) return data_t; length : positive);
  port (clk : in std_logic; data : out data_t; valid : out std_logic);
end entity;

architecture model of source is
begin
  process
    variable v : data_t := init;
  begin
    valid <= '0';
    data <= init;
    for i in 1 to length loop
      wait until rising_edge(clk);
      data <= v;
      valid <= '1';
      v := next_of(v);
    end loop;
    wait until rising_edge(clk);
    valid <= '0';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.utils_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype byte_t is std_logic_vector(7 downto 0);

  package byte_q_pkg is new work.queue_gpkg generic map (elem_t => byte_t, capacity => 8);
  package int_q_pkg is new work.queue_gpkg generic map (elem_t => integer);
  package byte_check is new work.checker_gpkg generic map (q => byte_q_pkg, image => slv8_image);
  package int_check is new work.checker_gpkg generic map (q => int_q_pkg, image => int_image);

  function max_int is new gmax generic map (t => integer, less => "<");
  function max_slv is new gmax generic map (t => std_logic_vector, less => slv_less);

  function next_byte(x : byte_t) return byte_t is
  begin
    return std_logic_vector(unsigned(x) + 37);
  end function;

  function next_int(x : integer) return integer is
  begin
    return x * 3 - 1;
  end function;

  shared variable byte_q : byte_q_pkg.queue_t;
  shared variable int_q : int_q_pkg.queue_t;

  signal clk : std_logic := '0';
  signal bdata : byte_t;
  signal idata : integer;
  signal bvalid, ivalid : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  bsrc : entity work.source
    generic map (data_t => byte_t, init => x"10", next_of => next_byte, length => 6)
    port map (clk => clk, data => bdata, valid => bvalid);
  isrc : entity work.source
    generic map (data_t => integer, init => 2, next_of => next_int, length => 5)
    port map (clk => clk, data => idata, valid => ivalid);

  process
    variable errors : natural := 0;
    variable b : byte_t := x"10";
    variable i : integer := 2;
  begin
    report "max_int " & integer'image(max_int(3, -7)) & " max_slv " & to_string(max_slv("0110", "0101"));
    for k in 1 to 6 loop
      byte_q.put(b);
      b := next_byte(b);
    end loop;
    byte_q.put(x"FF");
    for k in 1 to 4 loop
      int_q.put(i);
      i := next_int(i);
    end loop;
    report "queued " & integer'image(byte_q.count) & " bytes, " & integer'image(int_q.count) & " ints, full "
      & boolean'image(int_q.full);
    loop
      wait until rising_edge(clk);
      exit when bvalid = '0' and ivalid = '0' and now > 20 ns;
      if bvalid = '1' then
        byte_check.expect_next(byte_q, bdata, errors);
      end if;
      if ivalid = '1' then
        int_check.expect_next(int_q, idata, errors);
      end if;
    end loop;
    report "left " & integer'image(byte_q.count) & " bytes, next " & slv8_image(byte_q.peek) & ", errors "
      & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
