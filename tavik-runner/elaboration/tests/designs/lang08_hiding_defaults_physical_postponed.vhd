library ieee;
use ieee.std_logic_1164.all;
package defs is
  constant DEPTH : natural;
  type distance is range 0 to 1_000_000 units
    um;
    mm = 1000 um;
    m = 1000 mm;
  end units;
  type letter_count is array (character range 'a' to 'e') of natural;
  type light_t is ('R', 'G', 'Y');
  type code_t is ('0', '1', 'R');
  function f(a : integer; b : integer := 7; c : integer := 100) return integer;
end package;
package body defs is
  constant DEPTH : natural := 16;
  function f(a : integer; b : integer := 7; c : integer := 100) return integer is
  begin
    return a + b + c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.defs.all;
entity tb is end entity;
architecture sim of tb is
  type rec is record a : std_logic; b : integer; end record;
  signal r : rec := ('0', 0);
  signal x, y : std_logic := '0';
  function f(a : integer) return integer is begin return -a; end function;
begin
  postponed assert not (x = '1' and y = '1') report "both high" severity warning;
  check: assert DEPTH = 16;
  process
    variable lc : letter_count := (others => 0);
    variable d : distance := 2 mm + 500 um;
    variable sev : severity_level := note;
    variable l : light_t := 'G';
    variable cd : code_t := code_t'('R');
    function f(a : integer) return integer is begin return a * 1000; end function;
  begin
    for ch in character'('a') to 'e' loop lc(ch) := character'pos(ch) - 96; end loop;
    report "lc " & integer'image(lc('c')) & " d " & distance'image(d) & " pos " & integer'image(distance'pos(d))
      & " m " & integer'image(d / um) & " l " & light_t'image(l) & " " & integer'image(light_t'pos('Y')) & " cd " & code_t'image(cd)
      & " f " & integer'image(work.defs.f(a => 1, b => open, c => 0)) & integer'image(work.defs.f(2))
      severity sev;
    x <= '1';
    y <= '1' after 2 ns;
    r.b <= 5 after 1 ns;
    wait on r, x until r.b = 5 for 10 ns;
    report "woke at " & time'image(now) & " " & boolean'image(r.b'event) & " " & time'image(r'last_event);
    wait for 3 ns;
    x <= '0';
    assert false;
    wait;
  end process;
end architecture;
