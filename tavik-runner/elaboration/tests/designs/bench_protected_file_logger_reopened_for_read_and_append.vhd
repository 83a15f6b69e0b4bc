-- A protected logger that owns a file and writes timed lines, read back after closing, extended in append mode, and a missing path's open status.
use std.textio.all;
package flog_pkg is
  type flog_pt is protected
    procedure open_log(name : string);
    procedure log(msg : string);
    procedure close_log;
    impure function lines_written return natural;
  end protected;
  shared variable flog : flog_pt;
end package;
package body flog_pkg is
  type flog_pt is protected body
    file f : text;
    variable is_open : boolean := false;
    variable n : natural := 0;
    procedure open_log(name : string) is
      variable st : file_open_status;
    begin
      file_open(st, f, name, write_mode);
      report "open " & name & ": " & file_open_status'image(st);
      is_open := st = open_ok;
    end procedure;
    procedure log(msg : string) is
      variable l : line;
    begin
      if not is_open then
        report "log not open: " & msg severity warning;
        return;
      end if;
      write(l, now, right, 10);
      write(l, string'(": ") & msg);
      writeline(f, l);
      n := n + 1;
    end procedure;
    procedure close_log is
    begin
      if is_open then file_close(f); is_open := false; end if;
    end procedure;
    impure function lines_written return natural is begin return n; end function;
  end protected body;
end package body;

use std.textio.all;
use work.flog_pkg.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    file rf : text;
    variable st : file_open_status;
    variable l : line;
    variable k : natural := 0;
  begin
    flog.log("before open");
    flog.open_log("run_log.txt");
    for i in 1 to 4 loop
      wait for 7 ns;
      flog.log("event " & integer'image(i));
    end loop;
    flog.close_log;
    report "written " & integer'image(flog.lines_written);
    file_open(st, rf, "run_log.txt", read_mode);
    report "reopen " & file_open_status'image(st);
    while not endfile(rf) loop
      readline(rf, l);
      k := k + 1;
      report "read back [" & l.all & "] len " & integer'image(l'length);
    end loop;
    file_close(rf);
    file_open(st, rf, "run_log.txt", append_mode);
    write(l, string'("appended"));
    writeline(rf, l);
    file_close(rf);
    file_open(st, rf, "run_log.txt", read_mode);
    k := 0;
    while not endfile(rf) loop readline(rf, l); k := k + 1; end loop;
    report "lines now " & integer'image(k) & " last [" & l.all & "]";
    file_close(rf);
    file_open(st, rf, "/nonexistent/dir/x.txt", read_mode);
    report "missing: " & file_open_status'image(st);
    wait;
  end process;
end architecture;
