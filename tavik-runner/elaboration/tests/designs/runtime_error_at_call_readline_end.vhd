-- READLINE at the end of a file ends the run with an error at the call, in a function called by a process.
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  impure function first_line(file f : text) return string is
    variable l : line;
  begin
    readline(f, l);
    return l.all;
  end function;
begin
  process
    file f : text;
  begin
    file_open(f, "empty.txt", write_mode);
    file_close(f);
    file_open(f, "empty.txt", read_mode);
    report "line " & first_line(f);
    wait;
  end process;
end architecture;
