-- Lines grown by WRITE of every kind of value, justified in fields wider and narrower than the value,
-- a line written onto itself, a string value and a line with descending ranges, integers read from one.
use std.textio.all;
entity tb is
end entity tb;
architecture test of tb is
begin
  process is
    variable l : line;
    variable down : string(5 downto 1) := "abcde";
    variable numbers : string(15 downto 1) := " " & HT & "1_234  -56 +x";
    variable i, j : integer;
    variable ok : boolean;
  begin
    write(l, 42, right, 6);
    write(l, -7, left, 4);
    write(l, 123456, right, 2);
    write(l, '|');
    write(l, 'c', left, 3);
    write(l, 'd', right, 3);
    write(l, true, left, 7);
    write(l, false, right, 3);
    write(l, bit'('1'), right, 2);
    write(l, bit_vector'("1010"), left, 6);
    write(l, string'("|"));
    report "[" & l.all & "]";
    deallocate(l);
    write(l, 2.5, right, 8, 3);
    write(l, -0.125, left, 10, 2);
    write(l, 1.0e10);
    write(l, 10 ns, right, 8, ps);
    write(l, down, left, 7);
    write(l, down(4 downto 2));
    hwrite(l, x"beef", right, 6);
    owrite(l, o"17", left, 4);
    report "[" & l.all & "]";
    deallocate(l);
    write(l, string'("xy"));
    write(l, l.all);
    write(l, l.all, right, l'length + 2);
    report "[" & l.all & "] " & integer'image(l'length);
    deallocate(l);
    l := new string'(down);
    write(l, 'x');
    report "[" & l.all & "] " & integer'image(l'left) & " to " & integer'image(l'right);
    deallocate(l);
    l := new string'(numbers);
    read(l, i, ok);
    read(l, j, ok);
    report integer'image(i) & " " & integer'image(j) & " [" & l.all & "]";
    read(l, i, ok);
    report boolean'image(ok) & " [" & l.all & "]";
    deallocate(l);
    write(l, string'(""), right, 3);
    write(l, string'(""));
    report "[" & l.all & "] " & integer'image(l'length);
    wait;
  end process;
end architecture test;
