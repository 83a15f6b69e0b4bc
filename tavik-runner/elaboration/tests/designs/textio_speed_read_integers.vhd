-- Integers written to a text file and read back with READLINE and READ, with and without GOOD: signs,
-- tabs and values at the ends of INTEGER; the sums of what was read.
use std.textio.all;

entity tb is
  generic (N : natural := 300);
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l, m : line;
    variable a, b, c : integer;
    variable good : boolean;
    variable sum : integer := 0;
    variable lines_read : natural := 0;
  begin
    file_open(f, "integers.txt", write_mode);
    for i in 1 to N loop
      write(l, i);
      write(l, ' ');
      write(l, -i * 7);
      write(l, string'("  "));
      write(l, (i * 31) mod 100000);
      writeline(f, l);
    end loop;
    write(l, string'("+1000" & HT & "-2147483648 2147483647"));
    writeline(f, l);
    write(l, string'("12_ 3x -"));
    writeline(f, l);
    file_close(f);
    file_open(f, "integers.txt", read_mode);
    for i in 1 to N loop
      readline(f, l);
      read(l, a);
      read(l, b);
      read(l, c);
      sum := (sum + a + b + c) mod 1000003;
      lines_read := lines_read + 1;
    end loop;
    readline(f, l);
    read(l, a, good);
    read(l, b, good);
    read(l, c, good);
    write(m, string'("ends ") & integer'image(a) & " " & integer'image(b) & " " & integer'image(c));
    writeline(output, m);
    readline(f, l);
    for k in 1 to 4 loop
      read(l, a, good);
      write(m, boolean'image(good) & " " & integer'image(a) & " [" & l.all & "]");
      writeline(output, m);
    end loop;
    assert endfile(f);
    file_close(f);
    write(m, string'("lines ") & integer'image(lines_read) & " sum " & integer'image(sum));
    writeline(output, m);
    wait;
  end process;
end architecture;
