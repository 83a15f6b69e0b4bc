-- File handling mistakes a bench must survive or report: file_open on an already open file gives
-- status_error, opening a missing file gives name_error, endfile guards a read loop, and a final read
-- past the end of the file stops the run with an error.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file;
    file t : text;
    variable st : file_open_status;
    variable v : integer;
    variable l : line;
    variable s : string(1 to 4);
    variable ok : boolean;
  begin
    file_open(st, f, "numbers.bin", write_mode);
    report "first open " & file_open_status'image(st);
    file_open(st, f, "numbers.bin", write_mode);
    report "second open " & file_open_status'image(st);
    for i in 1 to 3 loop
      write(f, i * 100);
    end loop;
    file_close(f);
    file_close(f);
    report "closed twice without error";
    file_open(st, t, "missing/none.txt", read_mode);
    report "missing " & file_open_status'image(st);
    file_open(st, t, "short.txt", write_mode);
    write(l, string'("ab"));
    writeline(t, l);
    file_close(t);
    file_open(t, "short.txt", read_mode);
    readline(t, l);
    read(l, s, ok);
    report "read 4 chars from 'ab' good " & boolean'image(ok) & " left " & integer'image(l'length);
    report "endfile " & boolean'image(endfile(t));
    file_close(t);
    file_open(f, "numbers.bin", read_mode);
    while not endfile(f) loop
      read(f, v);
      report "read " & integer'image(v);
    end loop;
    read(f, v);
    report "not reached";
    wait;
  end process;
end architecture;
