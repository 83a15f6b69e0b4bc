-- Test vectors kept in a CSV file: the bench writes the file, reads it back field by field with
-- comma separators, applies each vector to an adder and compares in a postponed process that
-- waits on the result, so it sees only settled values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b   : unsigned(7 downto 0) := (others => '0');
  signal cin    : std_logic := '0';
  signal sum    : unsigned(8 downto 0);
  signal expect : integer := 0;
  signal applied : natural := 0;
  signal s1, s2 : unsigned(8 downto 0);
begin
  -- The adder in two delta steps, so a plain process would see the intermediate values.
  s1 <= ('0' & a) + ('0' & b);
  s2 <= s1 + 1 when cin = '1' else s1;
  sum <= s2;

  writer : process
    file f      : text;
    variable l  : line;
    variable st : file_open_status;
  begin
    file_open(st, f, "vectors.csv", write_mode);
    assert st = open_ok report "cannot write vectors.csv" severity failure;
    write(l, string'("a,b,cin,sum"));
    writeline(f, l);
    for i in 0 to 5 loop
      write(l, (i * 53) mod 256);
      write(l, ',');
      write(l, (i * 97 + 11) mod 256);
      write(l, ',');
      write(l, i mod 2);
      write(l, ',');
      if i = 4 then
        write(l, 0);   -- a wrong expectation
      else
        write(l, (i * 53) mod 256 + (i * 97 + 11) mod 256 + i mod 2);
      end if;
      writeline(f, l);
    end loop;
    file_close(f);
    wait;
  end process;

  reader : process
    file f        : text;
    variable l    : line;
    variable va, vb, vc, vs : integer;
    variable comma : character;
    variable ok    : boolean;
  begin
    wait for 1 ns;
    file_open(f, "vectors.csv", read_mode);
    readline(f, l);
    report "columns " & l.all;
    while not endfile(f) loop
      readline(f, l);
      read(l, va, ok); read(l, comma);
      read(l, vb, ok); read(l, comma);
      read(l, vc, ok); read(l, comma);
      read(l, vs, ok);
      assert ok and comma = ',' report "malformed vector line" severity error;
      a <= to_unsigned(va, 8);
      b <= to_unsigned(vb, 8);
      cin <= '1' when vc = 1 else '0';
      expect <= vs;
      applied <= applied + 1;
      wait for 10 ns;
    end loop;
    file_close(f);
    wait;
  end process;

  postponed process
    variable mismatches : natural := 0;
  begin
    wait on sum, applied;
    if applied > 0 then
      if to_integer(sum) /= expect then
        mismatches := mismatches + 1;
        report "vector " & integer'image(applied) & ": " & to_string(to_integer(a)) & "+"
          & to_string(to_integer(b)) & "+" & std_logic'image(cin) & " = " & to_string(to_integer(sum))
          & ", expected " & integer'image(expect) severity error;
      else
        report "vector " & integer'image(applied) & " ok: " & to_string(to_integer(sum)) & " at "
          & time'image(now);
      end if;
    end if;
  end process;

  glitchy : process (sum)
  begin
    if now > 0 ns then
      report "sum moves to " & to_string(to_integer(sum)) & " at " & time'image(now);
    end if;
  end process;
end architecture sim;
