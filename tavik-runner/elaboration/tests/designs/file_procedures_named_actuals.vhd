-- The predefined file procedures and ENDFILE take their actuals by their formals' names in any order, with OPEN_KIND
-- left to its default, as well as by position.
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
  type int_file is file of integer;
  type str_file is file of string;
begin
  process
    file f : int_file;
    file s : str_file;
    file t : text;
    variable st : file_open_status;
    variable x : integer;
    variable str : string(1 to 8);
    variable len : natural;
    variable l : line;
  begin
    file_open(open_kind => write_mode, f => f, external_name => "ints.bin");
    for i in 1 to 3 loop
      write(value => i * 10, f => f);
    end loop;
    file_close(f => f);
    file_open(external_name => "ints.bin", f => f);
    while not endfile(f => f) loop
      read(value => x, f => f);
      report "x=" & integer'image(x);
    end loop;
    file_close(f);
    file_open(f => f, status => st, external_name => "missing/ints.bin");
    report "missing: " & file_open_status'image(st);
    file_open(st, s, open_kind => write_mode, external_name => "strs.bin");
    report "strs: " & file_open_status'image(st);
    write(s, "hello");
    flush(f => s);
    file_close(s);
    file_open(s, "strs.bin", read_mode);
    read(length => len, value => str, f => s);
    report "str=" & str(1 to len) & " len=" & integer'image(len);
    file_close(s);
    file_open(external_name => "t.txt", open_kind => write_mode, f => t);
    write(l, string'("one line"));
    writeline(t, l);
    file_close(t);
    file_open(t, "t.txt");
    readline(t, l);
    report "l=" & l.all;
    file_close(t);
    wait;
  end process;
end architecture;
