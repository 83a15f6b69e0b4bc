-- Words and reals written to a text file and read back with READ of STRING and REAL and SREAD; the sums of
-- what was read.
use std.textio.all;

entity tb is
  generic (N : natural := 300);
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l, m : line;
    variable s : string(1 to 8);
    variable word : string(1 to 12);
    variable count : natural;
    variable r : real;
    variable sum : integer := 0;
    variable rs : real := 0.0;
  begin
    file_open(f, "words.txt", write_mode);
    for i in 1 to N loop
      write(l, string'("word"));
      write(l, i mod 10000, right, 4);
      write(l, ' ');
      write(l, real(i) * 0.25, right, 0, 3);
      write(l, string'("  tail") & integer'image(i));
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "words.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, s);
      read(l, r);
      sread(l, word, count);
      sum := (sum + character'pos(s(8)) + character'pos(s(5)) + count) mod 1000003;
      rs := rs + r;
    end loop;
    file_close(f);
    write(m, string'("sum "));
    write(m, sum);
    write(m, ' ');
    write(m, rs, right, 0, 2);
    write(m, string'(" last ") & word(1 to count));
    writeline(output, m);
    wait;
  end process;
end architecture;
