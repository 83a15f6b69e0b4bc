use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
  begin
    file_open(st, f, ".", write_mode);
    report "dir write " & file_open_status'image(st);
    file_open(st, f, "", read_mode);
    report "empty " & file_open_status'image(st);
    file_open(st, f, "STD_INPUT", read_mode);
    report "stdin " & file_open_status'image(st);
    file_close(f);
    file_open(st, f, "STD_OUTPUT", write_mode);
    report "stdout " & file_open_status'image(st);
    write(l, string'("to stdout"));
    writeline(f, l);
    file_close(f);
    wait;
  end process;
end architecture;
