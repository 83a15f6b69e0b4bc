-- An alert logger in a protected type counts alerts per level and stops the run from inside a method
-- when the error count reaches its limit (std.env.stop with a status), the way verification
-- libraries end a failing test; the process that raised the last alert never continues.
use std.env.all;

package alert_pkg is
  type alert_level is (info, warning, error, failure);
  type alert_log_t is protected
    procedure set_stop_count(n : positive);
    procedure alert(level : alert_level; msg : string);
    impure function count(level : alert_level) return natural;
  end protected;
end package;

package body alert_pkg is
  type alert_log_t is protected body
    type counts_t is array (alert_level) of natural;
    variable counts : counts_t := (others => 0);
    variable stop_count : positive := 3;

    procedure set_stop_count(n : positive) is
    begin
      stop_count := n;
    end procedure;

    procedure summary is
    begin
      for l in alert_level loop
        report "  " & alert_level'image(l) & ": " & integer'image(counts(l));
      end loop;
    end procedure;

    procedure alert(level : alert_level; msg : string) is
    begin
      counts(level) := counts(level) + 1;
      case level is
        when info => report msg severity note;
        when warning => report msg severity warning;
        when error | failure => report msg severity error;
      end case;
      if counts(error) + counts(failure) >= stop_count then
        report "stop count reached at " & time'image(now);
        summary;
        stop(2);
      end if;
    end procedure;

    impure function count(level : alert_level) return natural is
    begin
      return counts(level);
    end function;
  end protected body;
end package body;

use work.alert_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable log : alert_log_t;
begin
  checker_a : process
  begin
    log.set_stop_count(2);
    for i in 1 to 5 loop
      wait for 10 ns;
      log.alert(info, "a: beat " & integer'image(i));
      if i = 3 then
        log.alert(error, "a: bad response at beat 3");
      end if;
    end loop;
    report "a finished";
    wait;
  end process;

  checker_b : process
  begin
    wait for 25 ns;
    log.alert(warning, "b: slow handshake");
    wait for 20 ns;
    log.alert(error, "b: protocol violation");
    report "b continues after its alert (not reached)";
    wait;
  end process;
end architecture;
