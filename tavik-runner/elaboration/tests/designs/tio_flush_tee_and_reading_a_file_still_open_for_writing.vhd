-- FLUSH and TEE on a results file: what FLUSH has pushed out is read by another file object while the
-- file is still open for writing; lines written after that show up once the file is closed. TEE writes
-- the line to the file and to OUTPUT and empties it. A file in a folder that does not exist cannot be
-- opened for writing.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    file f, g : text;
    variable l : line;
    variable r : line;
    variable st : file_open_status;
  begin
    file_open(st, f, "no/such/folder/results.txt", write_mode);
    report "write into a missing folder: " & file_open_status'image(st);
    file_open(f, "flushed.txt", write_mode);
    write(l, string'("one"));
    writeline(f, l);
    write(l, string'("two"));
    tee(f, l);
    report "after TEE the line holds " & integer'image(l'length) & " characters";
    flush(f);
    file_open(g, "flushed.txt", read_mode);
    while not endfile(g) loop
      readline(g, r);
      report "read while open for writing: [" & r.all & "]";
    end loop;
    file_close(g);
    write(l, string'("three"));
    writeline(f, l);
    file_close(f);
    file_open(g, "flushed.txt", read_mode);
    while not endfile(g) loop
      readline(g, r);
      report "after close: [" & r.all & "]";
    end loop;
    file_close(g);
    flush(output);
    wait;
  end process;
end architecture;
