-- A results table written by a bench and parsed back: each line holds a hexadecimal word, an integer, a
-- real with four digits and a time in ns from a 16-bit LFSR. Small LFSR values give times such as
-- "0.023 ns", whose fraction starts with zeros; each reads back to the exact picosecond, so the sum of
-- the times read is the sum of the LFSR values in ps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable lfsr : unsigned(15 downto 0) := x"ACE1";
    variable v : std_logic_vector(15 downto 0);
    variable i2 : integer;
    variable r : real;
    variable t : time;
    variable ok : boolean;
    variable sum : integer := 0;
    variable rsum : real := 0.0;
    variable tsum : time := 0 fs;
    variable expected_tsum : time := 0 fs;
    variable n : natural := 0;
    variable b : boolean;
    variable s : string(1 to 4);
  begin
    file_open(f, "table.txt", write_mode);
    for i in 1 to 3000 loop
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      hwrite(l, std_logic_vector(lfsr));
      write(l, ' ');
      write(l, to_integer(lfsr) - 30000, right, 7);
      write(l, ' ');
      write(l, real(to_integer(lfsr)) / 7.0, left, 12, 4);
      write(l, ' ');
      write(l, to_integer(lfsr) * 1 ps, right, 14, ns);
      expected_tsum := expected_tsum + to_integer(lfsr) * 1 ps;
      write(l, ' ');
      write(l, lfsr(0) = '1');
      write(l, string'(" tag"));
      write(l, i mod 10);
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "table.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      hread(l, v, ok);
      assert ok report "hread failed" severity failure;
      read(l, i2, ok);
      assert ok report "int failed" severity failure;
      read(l, r, ok);
      assert ok report "real failed" severity failure;
      read(l, t, ok);
      assert ok report "time failed on line " & integer'image(n) severity failure;
      read(l, b, ok);
      assert ok report "bool failed" severity failure;
      read(l, s(1 to 1), ok);
      read(l, s, ok);
      sum := sum + i2 + to_integer(unsigned(v(3 downto 0)));
      rsum := rsum + r;
      tsum := tsum + t;
      n := n + 1;
      if b then sum := sum + 1; end if;
      if n mod 1000 = 0 then
        report "line " & integer'image(n) & " " & s & " sum " & integer'image(sum) & " rsum " & real'image(rsum) & " tsum " & time'image(tsum);
      end if;
    end loop;
    file_close(f);
    assert tsum = expected_tsum report "times read sum to " & time'image(tsum) & ", written " & time'image(expected_tsum) severity failure;
    report "lines " & integer'image(n) & " sum " & integer'image(sum) & " rsum " & to_string(rsum, 3) & " tsum " & to_string(tsum, ns);
    wait;
  end process;
end architecture;
