library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_fn_pkg is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t;
  procedure swap generic (type t) parameter (variable a, b : inout t);
  function count_if generic (type t; type arr; function pred(x : t) return boolean)
    parameter (a : arr) return natural;
end package;
package body gen_fn_pkg is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t is
  begin
    if x < lo then return lo; elsif hi < x then return hi; else return x; end if;
  end function;
  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;
  function count_if generic (type t; type arr; function pred(x : t) return boolean)
    parameter (a : arr) return natural is
  begin
    return 0;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_fn_pkg.all;
package small_pkg is
  generic (LIMIT : integer);
  subtype small_t is integer range -LIMIT to LIMIT;
  function clip(x : integer) return small_t;
end package;
package body small_pkg is
  function clamp_int is new work.gen_fn_pkg.clamp generic map (t => integer);
  function clip(x : integer) return small_t is
  begin
    return clamp_int(x, -LIMIT, LIMIT);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity lim is
  generic (L : positive := 10);
  port (x : in integer; y : out integer);
  package sp is new work.small_pkg generic map (LIMIT => L);
  constant BASE_HIGH : integer := sp.small_t'base'high;
  constant RANGE_LOW : integer := sp.small_t'low;
end entity;
architecture rtl of lim is
begin
  y <= sp.clip(x);
  process begin
    report "lim " & integer'image(L) & " base high " & integer'image(BASE_HIGH) & " low " & integer'image(RANGE_LOW)
      & " " & integer'image(natural'base'low) & " " & integer'image(sp.small_t'base'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal x, y1, y2 : integer := 0;
  type state_t is (idle, run, done);
  subtype busy_t is state_t range run to done;
begin
  u1: entity work.lim generic map (L => 5) port map (x, y1);
  u2: entity work.lim port map (x => x, y => y2);
  process
    function clamp_u is new work.gen_fn_pkg.clamp generic map (t => unsigned);
    function clamp_s is new work.gen_fn_pkg.clamp generic map (t => state_t);
    procedure swap_slv is new work.gen_fn_pkg.swap generic map (t => std_logic_vector(3 downto 0));
    procedure twice(variable a, b : inout integer) is
      procedure swap_i is new work.gen_fn_pkg.swap generic map (t => integer);
    begin
      swap_i(a, b);
      swap_i(a, b);
      swap_i(a, b);
    end procedure;
    variable p : std_logic_vector(3 downto 0) := "0011";
    variable q : std_logic_vector(3 downto 0) := "1100";
    variable i, j : integer;
  begin
    x <= 7;
    wait for 1 ns;
    report "y1 " & integer'image(y1) & " y2 " & integer'image(y2);
    x <= -70;
    wait for 1 ns;
    report "y1 " & integer'image(y1) & " y2 " & integer'image(y2);
    report "cu " & to_string(clamp_u(unsigned'(x"F"), x"2", x"9")) & " cs " & state_t'image(clamp_s(idle, run, done))
      & " " & state_t'image(busy_t'base'low) & " " & state_t'image(busy_t'low);
    swap_slv(p, q);
    i := 1; j := 2;
    twice(i, j);
    report "swap " & to_string(p) & to_string(q) & " " & integer'image(i) & integer'image(j);
    wait;
  end process;
end architecture;
