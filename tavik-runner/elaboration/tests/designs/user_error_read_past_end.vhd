-- Reading one line more than the file holds.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
  begin
    file_open(f, "one_line.txt", write_mode);
    write(l, string'("hello"));
    writeline(f, l);
    file_close(f);
    file_open(f, "one_line.txt", read_mode);
    readline(f, l);
    report "first line: " & l.all;
    readline(f, l);
    report "not reached";
    wait;
  end process;
end architecture sim;
