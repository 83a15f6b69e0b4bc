library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  type rec is record
    a : integer;
    b : bit_vector(3 downto 0);
  end record;
  type int_file is file of integer;
  type rec_file is file of rec;
  type slv_file is file of std_logic_vector;
  type str_file is file of string;
begin
  process
    file fi : int_file;
    file fr : rec_file;
    file fs : slv_file;
    file fstr : str_file;
    variable i : integer;
    variable r : rec;
    variable v : std_logic_vector(7 downto 0);
    variable buf : string(1 to 10);
    variable len : natural;
    variable sum : integer := 0;
  begin
    file_open(fi, "ints.bin", write_mode);
    for k in 1 to 5 loop
      write(fi, k * 100);
    end loop;
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    while not endfile(fi) loop
      read(fi, i);
      sum := sum + i;
    end loop;
    file_close(fi);
    report "sum=" & integer'image(sum);
    file_open(fr, "recs.bin", write_mode);
    write(fr, (a => 1, b => "1010"));
    write(fr, (a => -7, b => "0110"));
    file_close(fr);
    file_open(fr, "recs.bin", read_mode);
    while not endfile(fr) loop
      read(fr, r);
      report "rec a=" & integer'image(r.a) & " b=" & to_string(r.b);
    end loop;
    file_close(fr);
    file_open(fs, "slv.bin", write_mode);
    write(fs, std_logic_vector'("01XZ10HL"));
    write(fs, std_logic_vector'(x"5A"));
    file_close(fs);
    file_open(fs, "slv.bin", read_mode);
    while not endfile(fs) loop
      read(fs, v, len);
      report "slv=" & to_string(v) & " len=" & integer'image(len);
    end loop;
    file_close(fs);
    file_open(fstr, "str.bin", write_mode);
    write(fstr, "abc");
    write(fstr, "hello world!");
    file_close(fstr);
    file_open(fstr, "str.bin", read_mode);
    while not endfile(fstr) loop
      read(fstr, buf, len);
      report "str len=" & integer'image(len) & " buf=" & buf;
    end loop;
    file_close(fstr);
    wait;
  end process;
end architecture;
