use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
  type str_file is file of string;
  type rec is record
    n : integer;
    r : real;
    c : character;
  end record;
  type rec_file is file of rec;
begin
  process
    file f : int_file;
    file s : str_file;
    file rf : rec_file;
    file t : text;
    variable st : file_open_status;
    variable i, total : integer := 0;
    variable l : line;
    variable word : string(1 to 5);
    variable len : natural;
    variable rv : rec;
    variable ok : boolean;
  begin
    -- status of opening a missing file for reading, then of opening twice
    file_open(st, f, "missing_dir/none.bin", read_mode);
    assert st = name_error report "missing file: " & file_open_status'image(st);
    file_open(st, f, "ints.bin", write_mode);
    assert st = open_ok;
    file_open(st, f, "ints.bin", write_mode);
    assert st = status_error report "second open: " & file_open_status'image(st);
    for k in 1 to 4 loop
      write(f, k * k);
    end loop;
    file_close(f);
    -- append mode adds to the end
    file_open(f, "ints.bin", append_mode);
    write(f, 100);
    file_close(f);
    file_close(f);
    file_open(f, "ints.bin", read_mode);
    while not endfile(f) loop
      read(f, i);
      total := total + i;
    end loop;
    file_close(f);
    assert total = 1 + 4 + 9 + 16 + 100 report "total " & integer'image(total);
    -- files of an unconstrained array type carry each value's length
    file_open(s, "strs.bin", write_mode);
    write(s, "hello");
    write(s, "abc");
    file_close(s);
    file_open(s, "strs.bin", read_mode);
    read(s, word, len);
    assert len = 5 and word = "hello";
    word := (others => '-');
    read(s, word, len);
    assert len = 3 and word(1 to 3) = "abc" and word(4) = '-';
    assert endfile(s);
    file_close(s);
    -- a file of records
    file_open(rf, "recs.bin", write_mode);
    write(rf, (7, 2.5, 'q'));
    write(rf, (-1, -0.125, 'z'));
    file_close(rf);
    file_open(rf, "recs.bin", read_mode);
    read(rf, rv);
    assert rv = (7, 2.5, 'q');
    read(rf, rv);
    assert rv.n = -1 and rv.r = -0.125 and rv.c = 'z' and endfile(rf);
    file_close(rf);
    -- text: write lines, reopen and read them back with good flags
    file_open(t, "lines.txt", write_mode);
    write(l, string'("count"));
    write(l, ' ');
    write(l, 42);
    writeline(t, l);
    write(l, 3.5, right, 6, 2);
    writeline(t, l);
    writeline(t, l);
    file_close(t);
    file_open(t, "lines.txt", read_mode);
    readline(t, l);
    read(l, word);
    assert word = "count";
    read(l, i, ok);
    assert ok and i = 42;
    read(l, i, ok);
    assert not ok report "nothing left on the line";
    readline(t, l);
    assert l.all = "  3.50" report "formatted real '" & l.all & "'";
    readline(t, l);
    assert l'length = 0 and endfile(t);
    file_close(t);
    report "files total=" & integer'image(total) & " len=" & integer'image(len) & " rec=" & real'image(rv.r);
    report "done";
    wait;
  end process;
end architecture sim;
