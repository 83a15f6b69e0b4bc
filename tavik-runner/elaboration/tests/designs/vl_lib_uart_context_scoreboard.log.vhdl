library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package log_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (level_t) of natural;

  type logger_t is protected
    procedure set_enabled(l : level_t; enable : boolean);
    procedure log(scope, msg : string; l : level_t := INFO);
    impure function count(l : level_t) return natural;
    procedure final_report(expected_errors : natural := 0);
  end protected;

  shared variable logger : logger_t;

  procedure log(msg : string; l : level_t := INFO; scope : string := "tb");
  procedure alert_if(cond : boolean; msg : string; l : level_t := ERROR; scope : string := "tb");
end package;

package body log_pkg is
  type logger_t is protected body
    variable counts : level_counts_t := (others => 0);
    variable enabled : boolean_vector(0 to 4) := (0 => false, others => true);

    procedure set_enabled(l : level_t; enable : boolean) is
    begin
      enabled(level_t'pos(l)) := enable;
    end procedure;

    procedure log(scope, msg : string; l : level_t := INFO) is
      variable ln : line;
    begin
      counts(l) := counts(l) + 1;
      if enabled(level_t'pos(l)) then
        write(ln, now, right, 10, ns);
        write(ln, string'("  "));
        write(ln, level_t'image(l), left, 8);
        write(ln, scope, left, 10);
        write(ln, msg);
        writeline(output, ln);
      end if;
    end procedure;

    impure function count(l : level_t) return natural is
    begin
      return counts(l);
    end function;

    procedure final_report(expected_errors : natural := 0) is
      variable ln : line;
      variable bad : natural := counts(FAILURE) + counts(ERROR);
    begin
      write(ln, string'("summary:"));
      for l in level_t loop
        write(ln, " " & level_t'image(l) & "=" & integer'image(counts(l)));
      end loop;
      writeline(output, ln);
      if bad = expected_errors then
        write(ln, string'("PASSED"));
        writeline(output, ln);
        std.env.stop(0);
      else
        write(ln, string'("FAILED with ") & integer'image(bad) & " errors");
        writeline(output, ln);
        std.env.stop(1);
      end if;
    end procedure;
  end protected body;

  procedure log(msg : string; l : level_t := INFO; scope : string := "tb") is
  begin
    logger.log(scope, msg, l);
  end procedure;

  procedure alert_if(cond : boolean; msg : string; l : level_t := ERROR; scope : string := "tb") is
  begin
    if cond then
      logger.log(scope, msg, l);
    end if;
  end procedure;
end package body;
