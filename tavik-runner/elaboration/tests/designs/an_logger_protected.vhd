-- A logging package: a protected logger with a line for its name, alerts counted per level, padding
-- and alignment of fields, and textio output with justified integers and times.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_pkg is
  type alert_level is (note_level, warning_level, error_level, failure_level);
  type alert_counts is array (alert_level) of natural;
  type align_kind is (left_align, right_align, center_align);

  function pad(s : string; width : natural; align : align_kind := left_align; fill : character := ' ')
    return string;
  function level_name(level : alert_level) return string;
  function to_upper(s : string) return string;

  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure log(msg : string);
    procedure alert(level : alert_level; msg : string);
    impure function count(level : alert_level) return natural;
    impure function counts return alert_counts;
    impure function total_errors return natural;
    procedure set_stop_count(level : alert_level; n : positive);
    procedure report_summary;
  end protected logger_t;
end package log_pkg;

package body log_pkg is
  function pad(s : string; width : natural; align : align_kind := left_align; fill : character := ' ')
    return string is
    variable result : string(1 to maximum(width, s'length)) := (others => fill);
    variable lead : natural;
  begin
    if s'length >= width then
      return s;
    end if;
    case align is
      when left_align   => lead := 0;
      when right_align  => lead := width - s'length;
      when center_align => lead := (width - s'length) / 2;
    end case;
    result(lead + 1 to lead + s'length) := s;
    return result;
  end function pad;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function level_name(level : alert_level) return string is
    constant img : string := alert_level'image(level);
  begin
    -- strip the "_level" suffix
    return img(img'left to img'right - 6);
  end function level_name;

  type logger_t is protected body
    variable name_v : line := new string'("default");
    variable counts_v : alert_counts := (others => 0);
    variable stop_v : alert_counts := (failure_level => 1, others => natural'high);

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure log(msg : string) is
      variable l : line;
    begin
      write(l, pad(name_v.all, 10) & "| ");
      write(l, msg);
      writeline(output, l);
    end procedure;

    procedure alert(level : alert_level; msg : string) is
      variable l : line;
    begin
      counts_v(level) := counts_v(level) + 1;
      write(l, string'("ALERT "));
      write(l, pad(to_upper(level_name(level)), 8, right_align));
      write(l, string'(" in "));
      write(l, name_v.all);
      write(l, string'(": "));
      write(l, msg);
      writeline(output, l);
      if counts_v(level) >= stop_v(level) then
        log("stop count reached for " & level_name(level));
      end if;
    end procedure;

    impure function count(level : alert_level) return natural is
    begin
      return counts_v(level);
    end function;

    impure function counts return alert_counts is
    begin
      return counts_v;
    end function;

    impure function total_errors return natural is
    begin
      return counts_v(error_level) + counts_v(failure_level);
    end function;

    procedure set_stop_count(level : alert_level; n : positive) is
    begin
      stop_v(level) := n;
    end procedure;

    procedure report_summary is
      variable l : line;
    begin
      for lv in alert_level loop
        write(l, pad(level_name(lv), 8, center_align, '.'));
        write(l, ':');
        write(l, counts_v(lv), right, 4);
        writeline(output, l);
      end loop;
    end procedure;
  end protected body logger_t;
end package body log_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.log_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable logger : logger_t;
  signal data : std_logic_vector(7 downto 0) := x"5A";
begin
  process
    variable l : line;
    variable total : natural;
    constant u : unsigned(7 downto 0) := unsigned(data);
  begin
    logger.set_name("tb_main");
    logger.log("start " & to_string(now));
    logger.log("data=" & to_string(data) & " hex=" & to_hstring(data) & " oct=" & to_ostring(data));
    logger.log("value " & integer'image(to_integer(unsigned(data))) & " real " & real'image(1.5));
    logger.log("[" & pad("x", 5, right_align) & "][" & pad("abc", 7, center_align, '*') & "][" & pad("toolong", 3) & "]");
    logger.alert(warning_level, "first warning");
    logger.alert(error_level, "bad value " & to_string(u));
    logger.set_stop_count(error_level, 2);
    logger.alert(error_level, "second");
    logger.log("errors " & natural'image(logger.total_errors) & " warnings " & natural'image(logger.count(warning_level)));
    total := 0;
    for lv in alert_level loop
      total := total + logger.counts(lv);
    end loop;
    logger.log("total " & integer'image(total) & " name " & logger.get_name);
    logger.report_summary;
    swrite(l, "done at ");
    write(l, now, right, 10, ns);
    writeline(output, l);
    wait;
  end process;
end architecture sim;
