library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type state is (idle, run_fast, stopped);
  type tone is ('a', 'B', hush);
  type length_t is range 0 to 1_000_000
    units
      um;
      mm = 1000 um;
    end units;
  subtype small is integer range -5 to 5;
begin
  process
    variable sl : std_ulogic := 'Z';
    variable len : length_t := 2 mm;
    variable c : character := 'q';
    variable t1 : time := 10 ns;
    variable t2 : time := -3 ps;
    variable t3 : time := 0 fs;
    variable t4 : time := 1 sec;
    variable r1 : real := 1.5;
    variable r2 : real := -0.25;
    variable r3 : real := 1.0e10;
    variable r4 : real := 0.0;
    variable t5 : time := 25 ns;
    variable t6 : time := 1500 ps;
  begin
    report to_string(r1) & "|" & to_string(r2) & "|" & to_string(r3) & "|" & to_string(r4);
    report to_string(t1) & "|" & to_string(t2) & "|" & to_string(t3) & "|" & to_string(t4);
    report to_string(len) & "|" & to_string(len / 2000) & "|" & to_string(c);
    report to_string(r1 * 2.0943, 2) & "|" & to_string(r1, "%6.3f") & "|" & to_string(t5, ns) & "|"
      & to_string(t6, ns);
    wait;
  end process;
end architecture sim;
