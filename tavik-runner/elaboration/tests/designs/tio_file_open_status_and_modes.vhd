-- FILE_OPEN with a status in every mode: a missing file read gives NAME_ERROR, a file already open gives
-- STATUS_ERROR and stays as it was, WRITE_MODE empties a file and APPEND_MODE adds to its end. An empty
-- file is at its end at once; closing a file twice does nothing; a closed file object opens again, and
-- another file object opens a file that one has written.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  procedure show(file f : text; name : string) is
    variable l : line;
    variable o : line;
    variable n : natural := 0;
  begin
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
      write(o, name & " line " & integer'image(n) & ": [" & l.all & "]");
      writeline(output, o);
    end loop;
    write(o, name & " has " & integer'image(n) & " lines");
    writeline(output, o);
  end procedure;
begin
  process
    file f : text;
    file g : text;
    variable status : file_open_status;
    variable l : line;
  begin
    file_open(status, f, "missing.txt", read_mode);
    report "missing file read: " & file_open_status'image(status);

    file_open(status, f, "empty.txt", write_mode);
    report "empty file write: " & file_open_status'image(status);
    file_close(f);
    file_open(status, f, "empty.txt", read_mode);
    report "empty file read: " & file_open_status'image(status) & ", endfile " & boolean'image(endfile(f));
    file_open(status, f, "other.txt", write_mode);
    report "open again while open: " & file_open_status'image(status) & ", endfile " & boolean'image(endfile(f));
    file_close(f);
    file_close(f);

    -- The files of an earlier run are still there: WRITE_MODE empties this one first.
    file_open(f, "log.txt", write_mode);
    file_close(f);
    file_open(status, f, "log.txt", append_mode);
    report "append to an empty file: " & file_open_status'image(status);
    write(l, string'("first"));
    writeline(f, l);
    file_close(f);
    file_open(f, "log.txt", append_mode);
    write(l, string'("second"));
    writeline(f, l);
    write(l, string'("third"));
    writeline(f, l);
    file_close(f);
    file_open(f, "log.txt", read_mode);
    show(f, "appended");
    file_close(f);

    file_open(f, "log.txt", write_mode);
    write(l, string'("only"));
    writeline(f, l);
    file_close(f);
    file_open(status, g, "log.txt", read_mode);
    report "another object reads it: " & file_open_status'image(status);
    show(g, "rewritten");
    file_close(g);
    file_close(g);

    -- A line written without WRITELINE never reaches the file.
    file_open(f, "unfinished.txt", write_mode);
    write(l, string'("kept"));
    writeline(f, l);
    write(l, string'("left in the line"));
    file_close(f);
    file_open(f, "unfinished.txt", read_mode);
    show(f, "unfinished");
    file_close(f);
    report "the line still holds [" & l.all & "]";
    wait;
  end process;
end architecture;
