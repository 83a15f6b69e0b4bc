-- Run with the assertion level at error: notes, warnings and a library warning pass, the first
-- error, raised with a severity held in a variable, ends the run before a later process wakes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal level : natural := 0;
  signal v : std_logic_vector(3 downto 0) := "0000";

  procedure check(cond : boolean; msg : string; sev : severity_level) is
  begin
    assert cond report msg & " [" & severity_level'image(sev) & "]" severity sev;
  end procedure;
begin
  -- A concurrent assertion that fails once level reaches 2.
  assert level < 2 report "level is " & integer'image(level) severity warning;

  main : process
    variable sev : severity_level;
    variable n : integer;
  begin
    for i in 0 to 5 loop
      wait for 10 ns;
      level <= i;
      sev := severity_level'val(i mod 2);
      check(i < 1, "step " & integer'image(i), sev);
      if i = 3 then
        v <= "01X0";
        wait for 0 ns;
        n := to_integer(unsigned(v));
        report "to_integer gave " & integer'image(n);
      end if;
    end loop;
    wait for 1 ns;
    sev := severity_level'succ(sev);
    check(level = 0, "level " & integer'image(level) & " at the end", sev);
    report "never reached" severity failure;
    wait;
  end process;

  same_step : process
  begin
    wait for 65 ns;
    report "after the error, never reached" severity failure;
    wait;
  end process;
end architecture;
