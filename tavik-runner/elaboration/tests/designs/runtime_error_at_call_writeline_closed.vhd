-- WRITELINE on a file that was closed ends the run with an error at the call, inside a user procedure.
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  procedure put(file f : text; s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(f, l);
  end procedure;
begin
  process
    file f : text;
  begin
    file_open(f, "lines.txt", write_mode);
    put(f, "first");
    file_close(f);
    put(f, "second");
    report "not reached";
    wait;
  end process;
end architecture;
