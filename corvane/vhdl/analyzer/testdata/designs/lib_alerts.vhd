-- Alert and log library: hierarchical alert IDs, per-level counters, stop
-- limits, log filtering, and affirmation helpers with many overloads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package alert_pkg is
  type alert_level_t is (FAILURE_LVL, ERROR_LVL, WARNING_LVL);
  type log_level_t is (ALWAYS, DEBUG, INFO, PASSED, FINAL);
  type alert_count_t is array (alert_level_t) of natural;
  type log_enable_t is array (log_level_t) of boolean;
  subtype alert_id_t is integer range -1 to 63;
  constant ALERT_DEFAULT_ID : alert_id_t := 0;
  constant NO_ALERTS : alert_count_t := (others => 0);

  function "+" (l, r : alert_count_t) return alert_count_t;
  function sum_of (c : alert_count_t) return natural;
  function to_string (c : alert_count_t) return string;

  type alert_log_t is protected
    impure function new_id (name : string; parent : alert_id_t := ALERT_DEFAULT_ID) return alert_id_t;
    impure function get_name (id : alert_id_t) return string;
    procedure alert (id : alert_id_t; msg : string; level : alert_level_t := ERROR_LVL);
    procedure log (id : alert_id_t; msg : string; level : log_level_t := INFO);
    procedure set_log_enable (id : alert_id_t; level : log_level_t; enable : boolean);
    procedure set_stop_count (level : alert_level_t; count : natural);
    impure function get_counts (id : alert_id_t := ALERT_DEFAULT_ID) return alert_count_t;
    impure function total_errors return natural;
    procedure set_time_unit (unit : time);
    procedure report_summary (name : string := "");
  end protected alert_log_t;

  shared variable alert_log : alert_log_t;

  procedure alert (msg : string; level : alert_level_t := ERROR_LVL);
  procedure alert (id : alert_id_t; msg : string; level : alert_level_t := ERROR_LVL);
  procedure alert_if (condition : boolean; msg : string; level : alert_level_t := ERROR_LVL);
  procedure alert_if (id : alert_id_t; condition : boolean; msg : string; level : alert_level_t := ERROR_LVL);
  impure function alert_if (condition : boolean; msg : string; level : alert_level_t := ERROR_LVL) return boolean;
  procedure alert_if_not_equal (id : alert_id_t; l, r : std_logic_vector; msg : string);
  procedure alert_if_not_equal (id : alert_id_t; l, r : integer; msg : string);
  procedure alert_if_not_equal (id : alert_id_t; l, r : std_logic; msg : string);
  procedure alert_if_not_equal (id : alert_id_t; l, r : boolean; msg : string);
  procedure alert_if_not_equal (id : alert_id_t; l, r : time; msg : string);
  procedure alert_if_not_equal (id : alert_id_t; l, r : string; msg : string);
  procedure log (msg : string; level : log_level_t := INFO);
  procedure log (id : alert_id_t; msg : string; level : log_level_t := INFO);
  procedure affirm_if (id : alert_id_t; condition : boolean; msg : string);
  procedure affirm_if_equal (id : alert_id_t; got, expected : unsigned; msg : string := "");
  procedure affirm_if_equal (id : alert_id_t; got, expected : signed; msg : string := "");
  procedure affirm_if_equal (id : alert_id_t; got, expected : real; msg : string := ""; tol : real := 0.0);

  alias report_alerts is alert_log.report_summary [string];
  alias fail is alert [string, alert_level_t];
end package alert_pkg;

package body alert_pkg is
  function "+" (l, r : alert_count_t) return alert_count_t is
    variable res : alert_count_t;
  begin
    for lvl in alert_level_t loop
      res(lvl) := l(lvl) + r(lvl);
    end loop;
    return res;
  end function "+";

  function sum_of (c : alert_count_t) return natural is
  begin
    return c(FAILURE_LVL) + c(ERROR_LVL) + c(WARNING_LVL);
  end function sum_of;

  function to_string (c : alert_count_t) return string is
  begin
    return "failures=" & to_string(c(FAILURE_LVL)) & " errors=" & to_string(c(ERROR_LVL))
      & " warnings=" & to_string(c(WARNING_LVL));
  end function to_string;

  type alert_log_t is protected body
    type name_ptr_t is access string;
    type entry_t is record
      name    : name_ptr_t;
      parent  : alert_id_t;
      counts  : alert_count_t;
      enables : log_enable_t;
    end record entry_t;
    type entry_array_t is array (alert_id_t range 0 to alert_id_t'high) of entry_t;

    variable entries    : entry_array_t := (others => (null, -1, NO_ALERTS, (ALWAYS | FINAL => true, others => false)));
    variable next_id    : alert_id_t := 1;
    variable stop_at    : alert_count_t := (FAILURE_LVL => 1, ERROR_LVL => integer'high, WARNING_LVL => integer'high);
    variable unit_v     : time := 1 ns;
    variable totals     : alert_count_t := NO_ALERTS;

    impure function full_name (id : alert_id_t) return string is
    begin
      if entries(id).name = null then
        return "default";
      elsif entries(id).parent <= ALERT_DEFAULT_ID then
        return entries(id).name.all;
      end if;
      return full_name(entries(id).parent) & "." & entries(id).name.all;
    end function full_name;

    impure function new_id (name : string; parent : alert_id_t := ALERT_DEFAULT_ID) return alert_id_t is
      variable id : alert_id_t;
    begin
      for i in 1 to next_id - 1 loop
        if entries(i).name.all = name and entries(i).parent = parent then
          return i;
        end if;
      end loop;
      id := next_id;
      next_id := next_id + 1;
      entries(id).name := new string'(name);
      entries(id).parent := parent;
      entries(id).enables := entries(parent).enables;
      return id;
    end function new_id;

    impure function get_name (id : alert_id_t) return string is
    begin
      return full_name(id);
    end function get_name;

    procedure emit (prefix : string; id : alert_id_t; msg : string) is
      variable l : line;
    begin
      write(l, prefix);
      write(l, string'(" in "));
      write(l, full_name(id));
      write(l, string'(", "));
      write(l, msg);
      write(l, string'(" at "));
      write(l, now, unit => unit_v);
      writeline(output, l);
    end procedure emit;

    procedure alert (id : alert_id_t; msg : string; level : alert_level_t := ERROR_LVL) is
      variable at_id : alert_id_t := id;
    begin
      emit("%% Alert " & alert_level_t'image(level), id, msg);
      while at_id >= 0 loop
        entries(at_id).counts(level) := entries(at_id).counts(level) + 1;
        exit when at_id = 0;
        at_id := entries(at_id).parent;
      end loop;
      totals(level) := totals(level) + 1;
      if totals(level) >= stop_at(level) then
        report_summary("stop count reached");
        std.env.stop(1);
      end if;
    end procedure alert;

    procedure log (id : alert_id_t; msg : string; level : log_level_t := INFO) is
    begin
      if entries(id).enables(level) then
        emit("%% Log   " & log_level_t'image(level), id, msg);
      end if;
    end procedure log;

    procedure set_log_enable (id : alert_id_t; level : log_level_t; enable : boolean) is
    begin
      entries(id).enables(level) := enable;
      for i in 1 to next_id - 1 loop
        if entries(i).parent = id then
          set_log_enable(i, level, enable);
        end if;
      end loop;
    end procedure set_log_enable;

    procedure set_stop_count (level : alert_level_t; count : natural) is
    begin
      stop_at(level) := count;
    end procedure set_stop_count;

    impure function get_counts (id : alert_id_t := ALERT_DEFAULT_ID) return alert_count_t is
    begin
      if id = ALERT_DEFAULT_ID then
        return totals;
      end if;
      return entries(id).counts;
    end function get_counts;

    impure function total_errors return natural is
    begin
      return sum_of(totals);
    end function total_errors;

    procedure set_time_unit (unit : time) is
    begin
      unit_v := unit;
    end procedure set_time_unit;

    procedure report_summary (name : string := "") is
      variable l : line;
    begin
      if sum_of(totals) = 0 then
        write(l, string'("%% PASSED "));
      else
        write(l, string'("%% FAILED "));
      end if;
      write(l, name & " " & to_string(totals));
      writeline(output, l);
      for i in 1 to next_id - 1 loop
        write(l, justify(full_name(i), left, 30) & to_string(entries(i).counts));
        writeline(output, l);
      end loop;
    end procedure report_summary;
  end protected body alert_log_t;

  procedure alert (msg : string; level : alert_level_t := ERROR_LVL) is
  begin
    alert_log.alert(ALERT_DEFAULT_ID, msg, level);
  end procedure alert;

  procedure alert (id : alert_id_t; msg : string; level : alert_level_t := ERROR_LVL) is
  begin
    alert_log.alert(id, msg, level);
  end procedure alert;

  procedure alert_if (condition : boolean; msg : string; level : alert_level_t := ERROR_LVL) is
  begin
    if condition then
      alert(msg, level);
    end if;
  end procedure alert_if;

  procedure alert_if (id : alert_id_t; condition : boolean; msg : string; level : alert_level_t := ERROR_LVL) is
  begin
    if condition then
      alert(id, msg, level);
    end if;
  end procedure alert_if;

  impure function alert_if (condition : boolean; msg : string; level : alert_level_t := ERROR_LVL) return boolean is
  begin
    alert_if(condition, msg, level);
    return condition;
  end function alert_if;

  procedure alert_if_not_equal (id : alert_id_t; l, r : std_logic_vector; msg : string) is
  begin
    alert_if(id, l /= r, msg & " " & to_hstring(l) & " /= " & to_hstring(r));
  end procedure alert_if_not_equal;

  procedure alert_if_not_equal (id : alert_id_t; l, r : integer; msg : string) is
  begin
    alert_if(id, l /= r, msg & " " & to_string(l) & " /= " & to_string(r));
  end procedure alert_if_not_equal;

  procedure alert_if_not_equal (id : alert_id_t; l, r : std_logic; msg : string) is
  begin
    alert_if(id, l /= r, msg & " " & std_logic'image(l) & " /= " & std_logic'image(r));
  end procedure alert_if_not_equal;

  procedure alert_if_not_equal (id : alert_id_t; l, r : boolean; msg : string) is
  begin
    alert_if(id, l /= r, msg & " " & to_string(l) & " /= " & to_string(r));
  end procedure alert_if_not_equal;

  procedure alert_if_not_equal (id : alert_id_t; l, r : time; msg : string) is
  begin
    alert_if(id, l /= r, msg & " " & to_string(l, ps) & " /= " & to_string(r, ps));
  end procedure alert_if_not_equal;

  procedure alert_if_not_equal (id : alert_id_t; l, r : string; msg : string) is
  begin
    alert_if(id, l /= r, msg & " """ & l & """ /= """ & r & """");
  end procedure alert_if_not_equal;

  procedure log (msg : string; level : log_level_t := INFO) is
  begin
    alert_log.log(ALERT_DEFAULT_ID, msg, level);
  end procedure log;

  procedure log (id : alert_id_t; msg : string; level : log_level_t := INFO) is
  begin
    alert_log.log(id, msg, level);
  end procedure log;

  procedure affirm_if (id : alert_id_t; condition : boolean; msg : string) is
  begin
    if condition then
      log(id, msg, PASSED);
    else
      alert(id, msg, ERROR_LVL);
    end if;
  end procedure affirm_if;

  procedure affirm_if_equal (id : alert_id_t; got, expected : unsigned; msg : string := "") is
  begin
    affirm_if(id, got = expected, msg & " got " & to_string(got) & " expected " & to_string(expected));
  end procedure affirm_if_equal;

  procedure affirm_if_equal (id : alert_id_t; got, expected : signed; msg : string := "") is
  begin
    affirm_if(id, got = expected, msg & " got " & integer'image(to_integer(got)) & " expected " & integer'image(to_integer(expected)));
  end procedure affirm_if_equal;

  procedure affirm_if_equal (id : alert_id_t; got, expected : real; msg : string := ""; tol : real := 0.0) is
  begin
    affirm_if(id, abs (got - expected) <= tol, msg & " got " & to_string(got, 6) & " expected " & to_string(expected, 6));
  end procedure affirm_if_equal;
end package body alert_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alert_pkg.all;

entity tb_alerts is
end entity tb_alerts;

architecture sim of tb_alerts is
  signal bus_id, mem_id : alert_id_t;
  signal sum : unsigned(7 downto 0) := x"10";
begin
  process
    variable top, sub : alert_id_t;
    variable ok : boolean;
  begin
    top := alert_log.new_id("tb");
    sub := alert_log.new_id("bus", parent => top);
    bus_id <= sub;
    alert_log.set_time_unit(ns);
    alert_log.set_log_enable(top, DEBUG, true);
    alert_log.set_stop_count(ERROR_LVL, 10);
    log("starting");
    log(sub, "debug message", DEBUG);
    alert_if_not_equal(sub, std_logic_vector'(x"12"), x"12", "slv");
    alert_if_not_equal(sub, 3, 3, "int");
    alert_if_not_equal(sub, '1', '1', "sl");
    alert_if_not_equal(sub, true, true, "bool");
    alert_if_not_equal(sub, 5 ns, 5000 ps, "time");
    alert_if_not_equal(sub, string'("abc"), "abc", "str");
    affirm_if_equal(sub, sum, x"10", "sum");
    affirm_if_equal(sub, signed'(x"F0"), to_signed(-16, 8));
    affirm_if_equal(top, 1.0, 1.0 + 1.0e-9, tol => 1.0e-6);
    ok := alert_if(sum = 0, "sum zero", WARNING_LVL);
    alert_if(not ok, "not ok");
    fail("intentional", WARNING_LVL);
    alert(top, "intentional error");
    report_alerts("end of test");
    report to_string(alert_log.get_counts(sub) + alert_log.get_counts);
    std.env.stop(alert_log.total_errors);
    wait;
  end process;
end architecture sim;
