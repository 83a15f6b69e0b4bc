-- Alerts by identifier in a protected type holding another protected type, overloaded methods with
-- defaults, files of records and of text written and read back, and 'VALUE of scalar types.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package alert_pkg is
  subtype alert_id is integer range 0 to 31;
  type level_t is (info, warning, error, failure);
  type counter_t is protected
    procedure incr;
    procedure incr(by : natural);
    impure function value return natural;
  end protected;
  type alert_t is protected
    impure function new_id(name : string) return alert_id;
    impure function name_of(id : alert_id) return string;
    procedure alert(id : alert_id; msg : string; level : level_t := error);
    procedure alert(msg : string; level : level_t := error);
    procedure alert_if(condition : boolean; msg : string; level : level_t := error);
    procedure alert_if(id : alert_id; condition : boolean; msg : string; level : level_t := error);
    impure function errors return natural;
    impure function count(id : alert_id) return natural;
  end protected;
  shared variable alerts : alert_t;
  procedure affirm(condition : boolean; msg : string);
end package;

package body alert_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure incr is
    begin
      incr(1);
    end procedure;
    procedure incr(by : natural) is
    begin
      n := n + by;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;

  type alert_t is protected body
    type name_array is array (alert_id) of line;
    type count_array is array (alert_id) of natural;
    variable names : name_array;
    variable counts : count_array := (others => 0);
    variable next_id : alert_id := 1;
    variable total : counter_t;

    impure function new_id(name : string) return alert_id is
      variable id : alert_id := next_id;
    begin
      names(id) := new string'(name);
      next_id := next_id + 1;
      return id;
    end function;

    impure function name_of(id : alert_id) return string is
    begin
      if names(id) = null then
        return "default";
      end if;
      return names(id).all;
    end function;

    procedure alert(id : alert_id; msg : string; level : level_t := error) is
      variable l : line;
    begin
      counts(id) := counts(id) + 1;
      if level >= error then
        total.incr;
      end if;
      write(l, level_t'image(level) & " [" & name_of(id) & "] " & msg);
      writeline(output, l);
    end procedure;

    procedure alert(msg : string; level : level_t := error) is
    begin
      alert(0, msg, level);
    end procedure;

    procedure alert_if(condition : boolean; msg : string; level : level_t := error) is
    begin
      if condition then
        alert(0, msg, level);
      end if;
    end procedure;

    procedure alert_if(id : alert_id; condition : boolean; msg : string; level : level_t := error) is
    begin
      if condition then
        alert(id, msg, level);
      end if;
    end procedure;

    impure function errors return natural is
    begin
      return total.value;
    end function;

    impure function count(id : alert_id) return natural is
    begin
      return counts(id);
    end function;
  end protected body;

  procedure affirm(condition : boolean; msg : string) is
  begin
    alerts.alert_if(not condition, "affirm failed: " & msg);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.alert_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type rec_t is record
    a : integer;
    b : real;
  end record;
  type rec_file is file of rec_t;
  type int_file is file of integer;
begin
  process
    variable uart_id, spi_id : alert_id;
    variable c : counter_t;
    file f : rec_file;
    file g : int_file;
    file t : text;
    variable rec : rec_t;
    variable i : integer;
    variable status : file_open_status;
    variable l : line;
    variable str : string(1 to 5);
    variable len : natural;
    variable tv : time;
  begin
    uart_id := alerts.new_id("uart");
    spi_id := alerts.new_id("spi");
    alerts.alert(uart_id, "framing");
    alerts.alert("global", warning);
    alerts.alert_if(1 = 1, "always");
    alerts.alert_if(spi_id, true, "spi timeout", failure);
    alerts.alert_if(spi_id, false, "never");
    affirm(2 + 2 = 5, "math");
    c.incr;
    c.incr(4);
    report "errors " & integer'image(alerts.errors) & " uart " & integer'image(alerts.count(uart_id)) &
      " spi " & integer'image(alerts.count(spi_id)) & " counter " & integer'image(c.value);

    file_open(status, f, "recs.bin", write_mode);
    report "open " & file_open_status'image(status);
    for k in 1 to 3 loop
      write(f, (k, real(k) / 4.0));
    end loop;
    file_close(f);
    file_open(f, "recs.bin", read_mode);
    while not endfile(f) loop
      read(f, rec);
      report "rec " & integer'image(rec.a) & " " & real'image(rec.b);
    end loop;
    file_close(f);
    file_open(status, g, "missing/none.bin", read_mode);
    report "missing " & file_open_status'image(status);

    file_open(t, "lines.txt", write_mode);
    write(l, string'("hello 42 5 ns"));
    writeline(t, l);
    write(l, string'("world"));
    writeline(t, l);
    file_close(t);
    file_open(t, "lines.txt", read_mode);
    readline(t, l);
    read(l, str);
    read(l, i);
    read(l, tv);
    report "text " & str & "|" & integer'image(i) & "|" & time'image(tv);
    readline(t, l);
    sread(l, str, len);
    report "sread " & str(1 to len) & " " & integer'image(len) & " eof " & boolean'image(endfile(t));
    file_close(t);
    report "values " & integer'image(integer'value(" 42 ")) & " " & real'image(real'value("2.5")) & " " &
      time'image(time'value("5 ns")) & " " & level_t'image(level_t'value("WARNING")) & " " &
      boolean'image(boolean'value("true"));
    for k in 1 to 0 loop
      report "never";
    end loop;
    wait;
  end process;
end architecture;
