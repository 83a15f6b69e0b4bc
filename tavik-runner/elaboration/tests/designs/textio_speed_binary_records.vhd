-- Files of integers, of records and of strings written and read back: one value per READ however many
-- scalars it holds, strings of several lengths (READ with LENGTH) and reads to the end of the file.
library ieee;
use ieee.numeric_bit.all;
use std.textio.all;

entity tb is
  generic (N : natural := 300);
end entity;

architecture bench of tb is
  type rec is record
    a : integer;
    b : real;
    c : bit_vector(7 downto 0);
    d : boolean;
  end record;
  type int_file is file of integer;
  type rec_file is file of rec;
  type str_file is file of string;
begin
  process
    file fi : int_file;
    file fr : rec_file;
    file fs : str_file;
    variable v : integer;
    variable r : rec;
    variable s : string(1 to 4);
    variable len : natural;
    variable sum : integer := 0;
    variable l : line;
  begin
    file_open(fi, "ints.dat", write_mode);
    file_open(fr, "recs.dat", write_mode);
    for i in 1 to N loop
      write(fi, i * 3);
      write(fr, (a => i, b => real(i) * 0.5, c => bit_vector(to_unsigned(i mod 256, 8)), d => (i mod 2 = 0)));
    end loop;
    file_close(fi);
    file_close(fr);
    file_open(fs, "strs.dat", write_mode);
    write(fs, string'("ab"));
    write(fs, string'("pqr"));
    write(fs, string'("wxyz"));
    file_close(fs);
    file_open(fi, "ints.dat", read_mode);
    file_open(fr, "recs.dat", read_mode);
    while not endfile(fi) loop
      read(fi, v);
      read(fr, r);
      sum := (sum + v + r.a + integer(r.b * 2.0) + boolean'pos(r.d) + to_integer(unsigned(r.c))) mod 1000003;
    end loop;
    assert endfile(fr);
    file_close(fi);
    file_close(fr);
    write(l, string'("sum ") & integer'image(sum) & " last " & integer'image(r.a) & " " & to_string(r.c));
    writeline(output, l);
    file_open(fs, "strs.dat", read_mode);
    while not endfile(fs) loop
      s := "....";
      read(fs, s, len);
      write(l, s & " " & integer'image(len));
      writeline(output, l);
    end loop;
    file_close(fs);
    wait;
  end process;
end architecture;
