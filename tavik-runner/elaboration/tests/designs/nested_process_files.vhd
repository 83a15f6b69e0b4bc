-- File objects of a process opened, written, closed and read back by subprograms declared in the process.
use std.textio.all;
entity tb is end;
architecture sim of tb is
begin
  process
    file log_file : text;
    variable l : line;
    variable lines_written : natural := 0;
    procedure open_log(mode : file_open_kind) is
    begin
      file_open(log_file, "nested_log.txt", mode);
    end procedure;
    procedure log(s : string) is
    begin
      write(l, s & " #" & integer'image(lines_written));
      writeline(log_file, l);
      lines_written := lines_written + 1;
    end procedure;
    impure function next_line return string is
      variable r : line;
    begin
      readline(log_file, r);
      return r.all;
    end function;
  begin
    open_log(write_mode);
    log("first");
    log("second");
    file_close(log_file);
    open_log(read_mode);
    report "read " & next_line;
    report "read " & next_line;
    report "at end " & boolean'image(endfile(log_file)) & " written " & integer'image(lines_written);
    file_close(log_file);
    wait;
  end process;
end;
