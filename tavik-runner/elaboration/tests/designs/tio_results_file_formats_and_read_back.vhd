-- A results file: lines of justified fields of every kind (widths narrower and wider than the value),
-- reals with a number of digits and with a format, times in a unit, vectors in binary, octal and
-- hexadecimal of lengths that are no multiple of the digit, SWRITE; each line is also printed on OUTPUT
-- between report lines, in order. The file is written, appended to and read back in the same run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    file results : text;
    variable l : line;
    variable copy : line;
    variable n : natural := 0;
    variable s : string(1 to 8);
    variable len : natural;
    variable bv : bit_vector(6 downto 0);
    variable v : std_logic_vector(9 downto 0);

    procedure emit(file f : text; text_line : inout line) is
    begin
      copy := new string'(text_line.all);
      writeline(f, text_line);
      writeline(output, copy);
    end procedure;
  begin
    file_open(results, "results.txt", write_mode);
    report "integers";
    write(l, 42, right, 6);
    write(l, '|');
    write(l, -42, left, 6);
    write(l, '|');
    write(l, 123456, right, 3);
    write(l, '|');
    write(l, integer'low);
    emit(results, l);
    report "booleans, bits, characters and strings";
    write(l, true, left, 7);
    write(l, false, right, 7);
    write(l, bit'('1'), right, 3);
    write(l, 'c', left, 3);
    write(l, string'("str"), right, 6);
    write(l, string'(""), left, 2);
    write(l, '|');
    emit(results, l);
    report "reals";
    write(l, 3.14159265, right, 10, 3);
    write(l, ' ');
    write(l, -0.5, left, 8, 2);
    write(l, '|');
    write(l, 1.0e10, right, 0, 1);
    write(l, ' ');
    write(l, 2.5);
    write(l, ' ');
    write(l, 1.0 / 3.0, right, 0, 6);
    write(l, ' ');
    write(l, to_string(12.375, "%8.2f"));
    write(l, ' ');
    write(l, to_string(0.001, "%e"));
    emit(results, l);
    report "times";
    write(l, 1500 ps, right, 10, ns);
    write(l, ' ');
    write(l, 3 ns, left, 10, ps);
    write(l, '|');
    write(l, 2 ms, right, 0, us);
    write(l, ' ');
    write(l, 1 fs, right, 0, ns);
    write(l, ' ');
    write(l, 90 sec, right, 0, min);
    write(l, ' ');
    write(l, 0 ns);
    emit(results, l);
    report "vectors";
    bv := "1011011";
    v := "10Z1X0110U";
    write(l, bv);
    write(l, ' ');
    hwrite(l, bv);
    write(l, ' ');
    owrite(l, bv, right, 5);
    write(l, ' ');
    hwrite(l, v);
    write(l, ' ');
    owrite(l, v);
    write(l, ' ');
    write(l, to_hstring(unsigned'("11111")));
    write(l, ' ');
    write(l, to_ostring(signed'("1010")));
    write(l, ' ');
    write(l, to_hstring(bv), left, 5);
    write(l, '|');
    emit(results, l);
    report "swrite and justify";
    swrite(l, "plain ");
    swrite(l, justify("right", right, 8));
    swrite(l, justify("left", left, 6));
    swrite(l, justify("wide", right, 2));
    write(l, '|');
    emit(results, l);
    file_close(results);

    file_open(results, "results.txt", append_mode);
    write(l, string'("appended  word"));
    emit(results, l);
    file_close(results);

    report "read back";
    file_open(results, "results.txt", read_mode);
    while not endfile(results) loop
      readline(results, l);
      n := n + 1;
      report integer'image(n) & ": " & integer'image(l'length) & " characters";
    end loop;
    file_close(results);
    -- The appended line's words, by SREAD.
    l := new string'("appended  word");
    sread(l, s, len);
    report "sread [" & s(1 to len) & "] rest [" & l.all & "]";
    sread(l, s, len);
    report "sread [" & s(1 to len) & "] rest [" & l.all & "]";
    sread(l, s, len);
    report "sread " & integer'image(len) & " characters";
    wait;
  end process;
end architecture;
