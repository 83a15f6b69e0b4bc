library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture test of tb is
  type sample_t is record
    t : time;
    v : integer;
    r : real;
    ok : boolean;
  end record;
  type sample_file is file of sample_t;
  type int_file is file of integer;
  type str_file is file of string;
begin
  process
    file fw : sample_file;
    file fi : int_file;
    file fs : str_file;
    variable s : sample_t;
    variable n, sum : integer := 0;
    variable l : line;
    variable v16 : std_logic_vector(15 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable good : boolean;
    variable buf : string(1 to 10);
    variable len : natural;
  begin
    file_open(fw, "samples.bin", write_mode);
    for i in 1 to 5 loop
      write(fw, (i * 3 ns, i * i - 7, real(i) / 4.0, i mod 2 = 0));
    end loop;
    file_close(fw);
    file_open(fw, "samples.bin", append_mode);
    write(fw, (1 us, -1, -0.5, true));
    file_close(fw);
    file_open(fw, "samples.bin", read_mode);
    while not endfile(fw) loop
      read(fw, s);
      n := n + 1;
      sum := sum + s.v;
      report "sample " & time'image(s.t) & " " & integer'image(s.v) & " " & real'image(s.r) & " " & boolean'image(s.ok);
    end loop;
    file_close(fw);
    report "n " & integer'image(n) & " sum " & integer'image(sum);
    file_open(fi, "ints.bin", write_mode);
    for i in -2 to 2 loop
      write(fi, i * 1000);
    end loop;
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    sum := 0;
    while not endfile(fi) loop
      read(fi, n);
      sum := sum + abs n;
    end loop;
    file_close(fi);
    report "ints abs sum " & integer'image(sum);
    file_open(fs, "strs.bin", write_mode);
    write(fs, "short");
    write(fs, "a longer one");
    file_close(fs);
    file_open(fs, "strs.bin", read_mode);
    read(fs, buf, len);
    report "str '" & buf(1 to minimum(len, buf'length)) & "' len " & integer'image(len);
    read(fs, buf, len);
    report "str '" & buf(1 to minimum(len, buf'length)) & "' len " & integer'image(len);
    file_close(fs);
    l := new string'("AB_CD 7_77 1010_0101_1111_0000 xyz");
    hread(l, v16, good);
    report "hread " & to_hstring(v16) & " " & boolean'image(good);
    oread(l, v12(8 downto 0), good);
    report "oread " & to_ostring(v12(8 downto 0)) & " " & boolean'image(good);
    bread(l, v16, good);
    report "bread " & to_string(v16) & " " & boolean'image(good);
    hread(l, v16, good);
    report "hread bad " & boolean'image(good) & " rest '" & l.all & "'";
    wait;
  end process;
end architecture;
