-- TEXTIO reads of every scalar kind and of vectors from one line with their good flags, then files of
-- integers and of records written, appended to and read back to their end.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type int_file is file of integer;
  type rec_t is record
    id : integer;
    v : real;
  end record;
  type rec_file is file of rec_t;
begin
  process
    variable l : line;
    variable b : boolean;
    variable c : character;
    variable r : real;
    variable i : integer;
    variable t : time;
    variable sl : std_logic;
    variable bv : bit_vector(3 downto 0);
    variable slv : std_logic_vector(5 downto 0);
    variable good : boolean;
    file fi : int_file;
    file fr : rec_file;
    variable rec : rec_t;
    variable sum : integer := 0;
    variable n : natural := 0;
  begin
    l := new string'("  TRUE X -3.25e1 -42 7 us H 1010 01XZ-U  FALSE");
    read(l, b, good);
    report "boolean " & boolean'image(b) & " " & boolean'image(good);
    read(l, c);
    read(l, c);
    report "character '" & c & "'";
    read(l, r, good);
    report "real " & real'image(r) & " " & boolean'image(good);
    read(l, i, good);
    report "integer " & integer'image(i) & " " & boolean'image(good);
    read(l, t, good);
    report "time " & time'image(t) & " " & boolean'image(good);
    read(l, sl, good);
    report "std_logic " & std_logic'image(sl) & " " & boolean'image(good);
    read(l, bv, good);
    report "bit_vector " & to_string(bv) & " " & boolean'image(good);
    read(l, slv, good);
    report "std_logic_vector " & to_string(slv) & " " & boolean'image(good);
    read(l, b, good);
    report "boolean " & boolean'image(b) & " " & boolean'image(good) & " rest " & integer'image(l'length);
    read(l, i, good);
    report "past the end " & boolean'image(good);
    deallocate(l);

    file_open(fi, "ints.bin", write_mode);
    for k in -3 to 5 loop
      write(fi, k * k * k);
    end loop;
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    while not endfile(fi) loop
      read(fi, i);
      sum := sum + i;
      n := n + 1;
    end loop;
    file_close(fi);
    report "binary integers " & integer'image(n) & " sum " & integer'image(sum);

    file_open(fr, "recs.bin", write_mode);
    for k in 1 to 3 loop
      write(fr, rec_t'(k, real(k) / 4.0));
    end loop;
    file_close(fr);
    file_open(fr, "recs.bin", append_mode);
    write(fr, rec_t'(99, -1.0));
    file_close(fr);
    file_open(fr, "recs.bin", read_mode);
    while not endfile(fr) loop
      read(fr, rec);
      report "record " & integer'image(rec.id) & " " & real'image(rec.v);
    end loop;
    file_close(fr);
    wait;
  end process;
end architecture;
