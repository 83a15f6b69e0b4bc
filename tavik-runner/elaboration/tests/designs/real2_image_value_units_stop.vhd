-- A power and timing budget checker: user physical types (energy, frequency) and enumerations are
-- printed with 'image and to_string and parsed back with 'value from a command table; the bench ends
-- with std.env.stop and a status once the budget is exceeded.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package budget_pkg is
  type energy_t is range 0 to integer'high
    units
      pj;
      nj = 1000 pj;
      uj = 1000 nj;
    end units;
  type freq_t is range 0 to integer'high
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units;
  type mode_t is (SLEEP, IDLE, ACTIVE, TURBO);
  type cmd_t is (set_mode, run_cycles, report_budget, ' ', 'x');
  type energy_table_t is array (mode_t) of energy_t;
  constant PER_CYCLE : energy_table_t := (SLEEP => 1 pj, IDLE => 20 pj, ACTIVE => 150 pj, TURBO => 2 nj);
  constant CLOCK : energy_table_t := (others => 0 pj);
  function period(f : freq_t) return time;
end package budget_pkg;

package body budget_pkg is
  function period(f : freq_t) return time is
  begin
    return 1 sec / (f / 1 hz);
  end function;
end package body budget_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.budget_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  type script_t is array (positive range <>) of string(1 to 24);
  constant SCRIPT : script_t := (
    "set_mode     ACTIVE     ",
    "run_cycles   400        ",
    "SET_MODE     idle       ",
    "run_cycles   1000       ",
    "set_mode     turbo      ",
    "run_cycles   300        ",
    "report_budget           ",
    "run_cycles   900        ",
    "run_cycles   900        "
  );
  constant BUDGET : energy_t := 1 uj;
  signal mode : mode_t := SLEEP;
begin
  process
    variable used : energy_t := 0 pj;
    variable cmd : cmd_t;
    variable word_end : natural;
    variable arg : string(1 to 11);
    variable f : freq_t := 250 mhz;
    variable elapsed : time := 0 ns;
    variable n : natural;
    variable e : energy_t;
  begin
    report "units: " & energy_t'image(1 uj) & " " & energy_t'image(2 nj) & " " & freq_t'image(f)
      & " " & to_string(3 khz);
    report "period at " & freq_t'image(f) & " is " & time'image(period(f)) & ", at 3 khz "
      & to_string(period(3 khz), us);
    report "parsed: " & energy_t'image(energy_t'value("15 nj")) & ", " & energy_t'image(energy_t'value(" 7   UJ "))
      & ", " & freq_t'image(freq_t'value("12 MHz")) & ", " & time'image(time'value("2.5 us"));
    report "modes " & mode_t'image(mode_t'low) & ".." & mode_t'image(mode_t'high) & " pos(TURBO)="
      & integer'image(mode_t'pos(TURBO)) & " value(""Idle"")=" & mode_t'image(mode_t'value("Idle"))
      & " succ(IDLE)=" & to_string(mode_t'succ(IDLE)) & " leftof(ACTIVE)=" & to_string(mode_t'leftof(ACTIVE));
    report "character literals: " & cmd_t'image(' ') & cmd_t'image(cmd_t'value("'x'")) & " pos "
      & integer'image(cmd_t'pos('x'));
    report "vector images: " & to_string(std_logic_vector'("10ZX-")) & " " & to_hstring(std_logic_vector'("1011111"))
      & " " & to_ostring(std_logic_vector'("1011111")) & " " & to_hstring(signed'("1011")) & " "
      & to_ostring(unsigned'("00111")) & " " & to_hstring(std_logic_vector'("1X110000"));

    for i in SCRIPT'range loop
      word_end := 1;
      while SCRIPT(i)(word_end) /= ' ' loop
        word_end := word_end + 1;
      end loop;
      cmd := cmd_t'value(SCRIPT(i)(1 to word_end - 1));
      arg := SCRIPT(i)(14 to 24);
      case cmd is
        when set_mode =>
          mode <= mode_t'value(arg);
          wait for 0 ns;
          report "mode " & mode_t'image(mode);
        when run_cycles =>
          n := integer'value(arg);
          e := PER_CYCLE(mode) * n;
          used := used + e;
          elapsed := elapsed + n * period(f);
          wait for n * period(f);
          report "ran " & integer'image(n) & " cycles in " & mode_t'image(mode) & ": " & energy_t'image(e)
            & ", total " & energy_t'image(used) & " (" & integer'image(used / 1 nj) & " nJ) after "
            & to_string(elapsed, ns);
        when report_budget =>
          report "budget left " & energy_t'image(BUDGET - used) & " = " & real'image(real(used / 1 pj) / real(BUDGET / 1 pj))
            & " of budget";
        when others =>
          report "unknown command" severity failure;
      end case;
      if used > BUDGET then
        report "energy budget exceeded by " & energy_t'image(used - BUDGET) severity error;
        std.env.stop(2);
      end if;
    end loop;
    report "never here" severity failure;
    wait;
  end process;
end architecture bench;
