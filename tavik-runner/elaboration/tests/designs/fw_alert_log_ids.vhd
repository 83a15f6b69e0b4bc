-- Alert log with per-ID counters: IDs allocated by name, alerts counted per ID and level,
-- stop counts, affirmations, and a summary that sets the exit status.
use std.textio.all;

package alert_pkg is
  type alert_level_t is (warning, error, failure);
  type alert_id_t is range -1 to 31;
  constant ALERT_DEFAULT_ID : alert_id_t := 0;
  constant NO_ID : alert_id_t := -1;
  type alert_counts_t is array (alert_level_t) of natural;

  type alert_log_t is protected
    impure function new_id(name : string; parent : alert_id_t := ALERT_DEFAULT_ID) return alert_id_t;
    impure function find_id(name : string) return alert_id_t;
    impure function id_name(id : alert_id_t) return string;
    procedure alert(id : alert_id_t; msg : string; level : alert_level_t := error);
    procedure affirm(id : alert_id_t; cond : boolean; msg : string);
    procedure set_stop_count(level : alert_level_t; n : natural);
    impure function counts(id : alert_id_t := NO_ID) return alert_counts_t;
    impure function affirmations return natural;
    impure function total_errors return natural;
  end protected;

  shared variable alert_log : alert_log_t;

  procedure alert_if(id : alert_id_t; cond : boolean; msg : string; level : alert_level_t := error);
  procedure alert_if(cond : boolean; msg : string; level : alert_level_t := error);
  procedure report_alerts(name : string);
end package;

package body alert_pkg is
  type id_rec_t is record
    name : line;
    parent : alert_id_t;
    counts : alert_counts_t;
  end record;
  type id_table_t is array (alert_id_t range 0 to alert_id_t'high) of id_rec_t;

  type alert_log_t is protected body
    variable table : id_table_t;
    variable last : alert_id_t := ALERT_DEFAULT_ID;
    variable stop_at : alert_counts_t := (warning => 0, error => 0, failure => 1);
    variable passes : natural := 0;
    variable started : boolean := false;

    procedure init is
    begin
      if not started then
        table(ALERT_DEFAULT_ID).name := new string'("default");
        table(ALERT_DEFAULT_ID).parent := ALERT_DEFAULT_ID;
        table(ALERT_DEFAULT_ID).counts := (others => 0);
        started := true;
      end if;
    end procedure;

    impure function find_id(name : string) return alert_id_t is
    begin
      init;
      for i in 0 to last loop
        if table(i).name.all = name then
          return i;
        end if;
      end loop;
      return NO_ID;
    end function;

    impure function new_id(name : string; parent : alert_id_t := ALERT_DEFAULT_ID) return alert_id_t is
      variable found : alert_id_t := find_id(name);
    begin
      if found /= NO_ID then
        return found;
      end if;
      last := last + 1;
      table(last).name := new string'(name);
      table(last).parent := parent;
      table(last).counts := (others => 0);
      return last;
    end function;

    impure function id_name(id : alert_id_t) return string is
    begin
      init;
      if id = NO_ID or id > last then
        return "<none>";
      elsif id = ALERT_DEFAULT_ID or table(id).parent = ALERT_DEFAULT_ID then
        return table(id).name.all;
      end if;
      return id_name(table(id).parent) & "." & table(id).name.all;
    end function;

    procedure alert(id : alert_id_t; msg : string; level : alert_level_t := error) is
      variable l : line;
      variable p : alert_id_t := id;
    begin
      init;
      write(l, string'("%% Alert "));
      write(l, alert_level_t'image(level), left, 8);
      write(l, string'(" in "));
      write(l, id_name(id) & ", " & msg);
      writeline(output, l);
      loop
        table(p).counts(level) := table(p).counts(level) + 1;
        exit when p = ALERT_DEFAULT_ID;
        p := table(p).parent;
      end loop;
      if stop_at(level) > 0 and table(ALERT_DEFAULT_ID).counts(level) >= stop_at(level) then
        report "stop count of " & alert_level_t'image(level) & " reached" severity failure;
      end if;
    end procedure;

    procedure affirm(id : alert_id_t; cond : boolean; msg : string) is
    begin
      passes := passes + 1;
      if not cond then
        alert(id, msg);
      end if;
    end procedure;

    procedure set_stop_count(level : alert_level_t; n : natural) is
    begin
      stop_at(level) := n;
    end procedure;

    impure function counts(id : alert_id_t := NO_ID) return alert_counts_t is
    begin
      init;
      if id = NO_ID then
        return table(ALERT_DEFAULT_ID).counts;
      end if;
      return table(id).counts;
    end function;

    impure function affirmations return natural is
    begin
      return passes;
    end function;

    impure function total_errors return natural is
      variable c : alert_counts_t := counts;
    begin
      return c(error) + c(failure);
    end function;
  end protected body;

  procedure alert_if(id : alert_id_t; cond : boolean; msg : string; level : alert_level_t := error) is
  begin
    if cond then
      alert_log.alert(id, msg, level);
    end if;
  end procedure;

  procedure alert_if(cond : boolean; msg : string; level : alert_level_t := error) is
  begin
    alert_if(ALERT_DEFAULT_ID, cond, msg, level);
  end procedure;

  procedure report_alerts(name : string) is
    variable c : alert_counts_t := alert_log.counts;
    variable l : line;
  begin
    if alert_log.total_errors = 0 then
      write(l, "%% DONE PASSED " & name);
    else
      write(l, "%% DONE FAILED " & name);
    end if;
    write(l, string'("  warnings=") & integer'image(c(warning)));
    write(l, string'("  errors=") & integer'image(c(error)));
    write(l, string'("  affirmations=") & integer'image(alert_log.affirmations));
    writeline(output, l);
  end procedure;
end package body;

use std.textio.all;
use work.alert_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable uart_id, rx_id, tx_id, again : alert_id_t;
    variable c : alert_counts_t;
    variable l : line;
  begin
    uart_id := alert_log.new_id("uart");
    rx_id := alert_log.new_id("rx", uart_id);
    tx_id := alert_log.new_id("tx", uart_id);
    again := alert_log.new_id("uart");
    assert again = uart_id report "new_id of an existing name must return it";
    assert alert_log.find_id("nope") = NO_ID;
    write(l, alert_log.id_name(rx_id) & " " & alert_log.id_name(tx_id) & " " & alert_log.id_name(NO_ID));
    writeline(output, l);

    for i in 1 to 6 loop
      alert_log.affirm(rx_id, i mod 3 /= 0, "rx byte " & integer'image(i) & " mismatch");
      wait for 10 ns;
    end loop;
    alert_if(tx_id, true, "tx underrun", warning);
    alert_if(false, "never");
    alert_if(true, "top-level check failed");

    c := alert_log.counts(rx_id);
    write(l, string'("rx: "));
    for lv in alert_level_t loop
      write(l, alert_level_t'image(lv) & "=" & integer'image(c(lv)) & " ");
    end loop;
    writeline(output, l);
    c := alert_log.counts(uart_id);
    write(l, "uart errors " & integer'image(c(error)) & " warnings " & integer'image(c(warning)));
    writeline(output, l);

    report_alerts("alert_log_ids");
    alert_log.set_stop_count(error, 4);
    alert_log.alert(tx_id, "fourth error stops the run");
    report "not reached" severity note;
    wait;
  end process;
end architecture;
