-- GHDL 2.0 stops with an internal error on to_string of static physical values; lrm2_to_string_scalar_variables
-- gives the same values through variables, where GHDL agrees.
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
  begin
    report to_string(42) & "|" & to_string(-7) & "|" & to_string(integer'low) & "|" & to_string(small'(-5));
    report to_string(1.5) & "|" & to_string(-0.25) & "|" & to_string(1.0e10) & "|" & to_string(0.0);
    report to_string(10 ns) & "|" & to_string(-3 ps) & "|" & to_string(0 fs) & "|" & to_string(1 sec);
    report to_string(true) & "|" & to_string(false) & "|" & to_string('x') & "|" & to_string(bit'('1'));
    report to_string(run_fast) & "|" & to_string(tone'('B')) & "|" & to_string(hush) & "|" & to_string(sl);
    report to_string(len) & "|" & to_string(len / 2000) & "|" & to_string(c);
    report to_string(3.14159, 2) & "|" & to_string(2.0, "%6.3f") & "|" & to_string(25 ns, ns) & "|"
      & to_string(1500 ps, ns);
    report to_string(bit_vector'("1001")) & "|" & to_string(std_ulogic_vector'("UX01ZWLH-"));
    wait;
  end process;
end architecture sim;
