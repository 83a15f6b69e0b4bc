-- Old-style file declarations: `is out name` writes the file and `is in name` reads it back, each opened
-- when its procedure is called.
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
  type int_file is file of integer;

  procedure write_lines is
    file f : text is out "legacy_lines.txt";
    variable l : line;
  begin
    for i in 1 to 3 loop
      write(l, string'("line "));
      write(l, i * 11);
      writeline(f, l);
    end loop;
  end write_lines;

  procedure read_lines is
    file f : text is in "legacy_lines.txt";
    variable l : line;
    variable word : string(1 to 5);
    variable n, total : integer := 0;
  begin
    while not endfile(f) loop
      readline(f, l);
      read(l, word);
      read(l, n);
      total := total + n;
    end loop;
    report "text total " & integer'image(total);
  end read_lines;

  procedure write_ints is
    file f : int_file is out "legacy_ints.bin";
  begin
    write(f, 7);
    write(f, -3);
  end write_ints;

  procedure read_ints is
    file f : int_file is "legacy_ints.bin";
    variable a, b : integer;
  begin
    read(f, a);
    read(f, b);
    report "binary " & integer'image(a) & " " & integer'image(b) & " " & boolean'image(endfile(f));
  end read_ints;
begin
  process
  begin
    write_lines;
    read_lines;
    write_ints;
    read_ints;
    wait;
  end process;
end test;
