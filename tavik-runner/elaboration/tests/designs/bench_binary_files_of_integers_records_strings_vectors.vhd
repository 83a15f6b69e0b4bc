library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type sample_t is record
    t : time;
    v : integer;
    r : real;
    b : bit_vector(3 downto 0);
    c : character;
  end record;
  type int_file is file of integer;
  type sample_file is file of sample_t;
  type str_file is file of string;
  type slv_file is file of std_logic_vector;
begin
  process
    file fi : int_file;
    file fs : sample_file;
    file fstr : str_file;
    file fv : slv_file;
    variable i : integer;
    variable s : sample_t;
    variable st : file_open_status;
    variable buf : string(1 to 20);
    variable len : natural;
    variable v : std_logic_vector(5 downto 0);
    variable n : natural := 0;
  begin
    file_open(fi, "ints.bin", write_mode);
    for k in -2 to 3 loop
      write(fi, k * 1000);
    end loop;
    file_close(fi);
    file_open(st, fi, "ints.bin", read_mode);
    report "reopen " & file_open_status'image(st);
    while not endfile(fi) loop
      read(fi, i);
      n := n + 1;
      report "int " & integer'image(i);
    end loop;
    file_close(fi);
    file_open(fs, "samples.bin", write_mode);
    for k in 1 to 3 loop
      write(fs, (t => k * 1 ns, v => -k, r => real(k) / 4.0, b => to_bitvector(std_logic_vector(to_unsigned(k * 5, 4))), c => character'val(64 + k)));
    end loop;
    file_close(fs);
    file_open(fs, "samples.bin", read_mode);
    while not endfile(fs) loop
      read(fs, s);
      report "sample " & time'image(s.t) & " " & integer'image(s.v) & " " & real'image(s.r) & " " & to_string(s.b) & " " & s.c;
    end loop;
    file_close(fs);
    file_open(fstr, "strs.bin", write_mode);
    write(fstr, "hi");
    write(fstr, "a longer string");
    file_close(fstr);
    file_open(fstr, "strs.bin", read_mode);
    while not endfile(fstr) loop
      read(fstr, buf, len);
      report "str [" & buf(1 to minimum(len, buf'length)) & "] len " & integer'image(len);
    end loop;
    file_close(fstr);
    file_open(fv, "slv.bin", write_mode);
    write(fv, std_logic_vector'("01XZ"));
    write(fv, std_logic_vector'("HL-U10"));
    file_close(fv);
    file_open(fv, "slv.bin", read_mode);
    read(fv, v, len);
    report "slv " & to_string(v(5 downto 2)) & " len " & integer'image(len);
    read(fv, v, len);
    report "slv " & to_string(v) & " len " & integer'image(len);
    file_close(fv);
    file_open(st, fi, "ints.bin", write_mode);
    file_open(st, fi, "ints.bin", read_mode);
    report "double open " & file_open_status'image(st);
    wait;
  end process;
end architecture;
