-- Justified writes onto empty lines, lines built by writes and lines of other bounds, fields wider than the
-- usual padding, and text whose own bounds do not start at 1: the text, bounds and direction of each line.
use std.textio.all;

entity tb is
end entity tb;

architecture test of tb is
  procedure show(variable l : inout line) is
    variable shown : line;
  begin
    write(shown, '[' & l.all & ']' & integer'image(l'left) & ' ' & integer'image(l'right) & ' ' &
          boolean'image(l'ascending));
    writeline(output, shown);
    deallocate(l);
  end procedure;
begin
  process is
    variable l : line;
    constant word : string(3 to 7) := "abcde";
    constant back : string(9 downto 6) := "wxyz";
  begin
    write(l, string'("ab"), right, 6);
    show(l);
    write(l, string'("ab"), left, 6);
    show(l);
    write(l, 42);
    write(l, string'("ab"), right, 6);
    write(l, string'("cd"), left, 5);
    write(l, -7, right, 4);
    write(l, 'x', left, 3);
    show(l);
    write(l, word(4 to 6), right, 5);
    show(l);
    write(l, word(4 to 6), left, 5);
    show(l);
    write(l, back, right, 6);
    show(l);
    write(l, back, left, 6);
    show(l);
    write(l, back);
    show(l);
    write(l, word);
    show(l);
    l := new string'(word);
    write(l, string'("q"), right, 3);
    show(l);
    l := new string'(back);
    write(l, string'("q"), left, 3);
    show(l);
    l := new string'("");
    write(l, string'("end"), right, 90);
    show(l);
    write(l, 1);
    write(l, string'("end"), left, 85);
    write(l, string'("!"));
    show(l);
    write(l, string'("longer than its field"), right, 4);
    write(l, string'(""), right, 2);
    show(l);
    wait;
  end process;
end architecture test;
