-- Binary files of scalar, array and record types: a bench dumps samples to a file of records and a
-- file of integers, appends to it, reads both back with endfile loops, and checks the contents;
-- file_open with a status, reading past the end caught by endfile, and a file declared in a
-- subprogram that is closed when the subprogram returns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dump_pkg is
  type sample_t is record
    index : natural;
    value : real;
    flags : bit_vector(3 downto 0);
    tag : character;
  end record;
  type sample_file is file of sample_t;
  type int_file is file of integer;
  type word_t is array (0 to 3) of bit;
  type word_file is file of word_t;
  procedure write_ints(name : string; first, count : natural; mode : file_open_kind := write_mode);
  impure function sum_ints(name : string) return integer;
end package;

package body dump_pkg is
  procedure write_ints(name : string; first, count : natural; mode : file_open_kind := write_mode) is
    file f : int_file open mode is name;
  begin
    for i in first to first + count - 1 loop
      write(f, i * i);
    end loop;
  end procedure;

  impure function sum_ints(name : string) return integer is
    file f : int_file;
    variable status : file_open_status;
    variable v, total, n : integer := 0;
  begin
    file_open(status, f, name, read_mode);
    if status /= open_ok then
      report "cannot open " & name & ": " & file_open_status'image(status);
      return -1;
    end if;
    while not endfile(f) loop
      read(f, v);
      total := total + v;
      n := n + 1;
    end loop;
    file_close(f);
    report name & " holds " & integer'image(n) & " integers";
    return total;
  end function;
end package body;

use work.dump_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    file samples : sample_file;
    file words : word_file;
    variable s : sample_t;
    variable w : word_t;
    variable status : file_open_status;
    variable count : natural := 0;
    variable acc : real := 0.0;
  begin
    file_open(status, samples, "samples.bin", write_mode);
    report "open for write: " & file_open_status'image(status);
    for i in 0 to 4 loop
      write(samples, (index => i, value => real(i) * 1.5, flags => bit_vector'("1010") ror i,
                      tag => character'val(character'pos('a') + i)));
    end loop;
    file_close(samples);
    file_open(status, samples, "samples.bin", append_mode);
    write(samples, (99, -0.25, "1111", 'z'));
    file_close(samples);

    file_open(status, samples, "samples.bin", read_mode);
    while not endfile(samples) loop
      read(samples, s);
      count := count + 1;
      acc := acc + s.value;
      report "sample " & integer'image(s.index) & " " & real'image(s.value) & " " & to_string(s.flags) & " " & s.tag;
    end loop;
    file_close(samples);
    report "samples " & integer'image(count) & " sum " & real'image(acc);

    file_open(status, samples, "missing/dir/none.bin", read_mode);
    report "open missing: " & file_open_status'image(status);

    write_ints("ints.bin", 1, 4);
    write_ints("ints.bin", 10, 2, append_mode);
    report "sum of squares " & integer'image(sum_ints("ints.bin"));
    report "sum of nothing " & integer'image(sum_ints("nothing.bin"));

    file_open(words, "words.bin", write_mode);
    write(words, ('1', '0', '0', '1'));
    write(words, ('0', '1', '1', '0'));
    file_close(words);
    file_open(words, "words.bin", read_mode);
    read(words, w);
    report "word " & bit'image(w(0)) & bit'image(w(3));
    read(words, w);
    report "word " & bit'image(w(0)) & bit'image(w(1)) & " end " & boolean'image(endfile(words));
    file_close(words);
    wait;
  end process;
end architecture;
