library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant fname : string := "log_append.txt";
begin
  process
    file f : text;
    variable l : line;
    variable st : file_open_status;
    variable v6 : std_logic_vector(5 downto 0);
    variable v7 : std_logic_vector(6 downto 0);
    variable b10 : bit_vector(9 downto 0);
    variable good : boolean;
    variable s : string(1 to 5);
    variable n : natural;
    variable i : integer;
  begin
    file_open(st, f, "no_such_dir/missing.txt", read_mode);
    report "missing file: " & file_open_status'image(st);
    file_open(st, f, fname, write_mode);
    write(l, string'("2F 3F 1_3 77 7F C3 A"));
    writeline(f, l);
    file_close(f);
    file_open(st, f, fname, append_mode);
    report "append: " & file_open_status'image(st);
    write(l, string'("hello world 42 -17 +5"));
    writeline(f, l);
    write(l, string'("1010101010 2#101# 16#FF#"));
    writeline(f, l);
    file_close(f);

    file_open(st, f, fname, read_mode);
    readline(f, l);
    hread(l, v6, good);
    report "hread 2F into 6 bits: " & boolean'image(good) & " " & to_string(v6);
    hread(l, v6, good);
    report "hread 3F into 6 bits: " & boolean'image(good) & " " & to_string(v6);
    hread(l, v6, good);
    report "hread 1_3 into 6 bits: " & boolean'image(good) & " " & to_string(v6);
    oread(l, v6, good);
    report "oread 77 into 6 bits: " & boolean'image(good) & " " & to_string(v6);
    hread(l, v7, good);
    report "hread 7F into 7 bits: " & boolean'image(good) & " " & to_string(v7);
    hread(l, v6, good);
    report "hread C3 into 6 bits: " & boolean'image(good);
    hread(l, v6, good);
    report "hread A into 6 bits: " & boolean'image(good);
    readline(f, l);
    sread(l, s, n);
    report "sread '" & s(1 to n) & "' " & integer'image(n);
    sread(l, s, n);
    report "sread '" & s(1 to n) & "' " & integer'image(n);
    read(l, i, good);
    report "read 42: " & boolean'image(good) & " " & integer'image(i);
    read(l, i, good);
    report "read -17: " & boolean'image(good) & " " & integer'image(i);
    read(l, i, good);
    report "read +5: " & boolean'image(good) & " rest length " & integer'image(l'length);
    readline(f, l);
    read(l, b10, good);
    report "bits: " & boolean'image(good) & " " & to_string(b10);
    read(l, i, good);
    report "based 2#101#: " & boolean'image(good) & " " & integer'image(i);
    report "endfile " & boolean'image(endfile(f));
    file_close(f);
    wait;
  end process;
end architecture;
