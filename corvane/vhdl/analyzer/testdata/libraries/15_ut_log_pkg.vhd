-- library ut
-- logging and checking framework
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
library ut;
use ut.str_util_pkg.all;

package log_pkg is
  type log_level_t is (trace, debug, info, warning, error, failure);
  type level_count_t is array (log_level_t) of natural;
  subtype alert_level_t is log_level_t range warning to failure;

  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure set_level(level : log_level_t);
    impure function get_level return log_level_t;
    procedure log(level : log_level_t; msg : string);
    procedure log(msg : string);
    impure function count(level : log_level_t) return natural;
    impure function counts return level_count_t;
    procedure reset;
    procedure set_stop_count(level : alert_level_t; n : positive);
  end protected;

  shared variable default_logger : logger_t;

  procedure log_info(msg : string);
  procedure log_warning(msg : string);
  procedure log_error(msg : string);

  procedure check(cond : boolean; msg : string := "check failed"; level : alert_level_t := error);
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure check_equal(got, expected : std_ulogic_vector; msg : string := "");
  procedure check_equal(got, expected : string; msg : string := "");
  procedure check_equal(got, expected : std_ulogic; msg : string := "");
  procedure check_true(cond : boolean; msg : string := "");
  procedure check_false(cond : boolean; msg : string := "");
  impure function error_count return natural;
end package;

package body log_pkg is
  type logger_t is protected body
    variable name_v : line := new string'("default");
    variable level_v : log_level_t := info;
    variable counts_v : level_count_t := (others => 0);
    type stop_t is array (alert_level_t) of positive;
    variable stop_v : stop_t := (failure => 1, others => integer'high);

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure set_level(level : log_level_t) is
    begin
      level_v := level;
    end procedure;

    impure function get_level return log_level_t is
    begin
      return level_v;
    end function;

    procedure log(level : log_level_t; msg : string) is
      variable l : line;
    begin
      counts_v(level) := counts_v(level) + 1;
      if level < level_v then
        return;
      end if;
      append(l, now);
      append(l, string'(" - "));
      append(l, name_v.all);
      append(l, " - " & upper(log_level_t'image(level)) & ": ");
      append(l, msg);
      writeline(output, l);
      if level >= warning then
        if counts_v(level) >= stop_v(level) then
          report "stop count reached for " & log_level_t'image(level) severity failure;
        end if;
      end if;
    end procedure;

    procedure log(msg : string) is
    begin
      log(info, msg);
    end procedure;

    impure function count(level : log_level_t) return natural is
    begin
      return counts_v(level);
    end function;

    impure function counts return level_count_t is
    begin
      return counts_v;
    end function;

    procedure reset is
    begin
      counts_v := (others => 0);
    end procedure;

    procedure set_stop_count(level : alert_level_t; n : positive) is
    begin
      stop_v(level) := n;
    end procedure;
  end protected body;

  procedure log_info(msg : string) is
  begin
    default_logger.log(info, msg);
  end procedure;

  procedure log_warning(msg : string) is
  begin
    default_logger.log(warning, msg);
  end procedure;

  procedure log_error(msg : string) is
  begin
    default_logger.log(error, msg);
  end procedure;

  procedure check(cond : boolean; msg : string := "check failed"; level : alert_level_t := error) is
  begin
    if not cond then
      default_logger.log(level, msg);
    end if;
  end procedure;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    check(got = expected, msg & " got " & integer'image(got) & " expected " & to_string(expected));
  end procedure;

  procedure check_equal(got, expected : std_ulogic_vector; msg : string := "") is
  begin
    check(?? (got ?= expected), msg & " got " & hex_image(got) & " expected " & to_hstring(expected));
  end procedure;

  procedure check_equal(got, expected : string; msg : string := "") is
  begin
    check(got = expected, msg & " got """ & got & """ expected """ & expected & """");
  end procedure;

  procedure check_equal(got, expected : std_ulogic; msg : string := "") is
  begin
    check(?? (got ?= expected), msg & " got " & std_ulogic'image(got) & " expected " & to_string(expected));
  end procedure;

  procedure check_true(cond : boolean; msg : string := "") is
  begin
    check(cond, msg);
  end procedure;

  procedure check_false(cond : boolean; msg : string := "") is
  begin
    check(not cond, msg);
  end procedure;

  impure function error_count return natural is
  begin
    return default_logger.count(error) + default_logger.count(failure);
  end function;
end package body;
