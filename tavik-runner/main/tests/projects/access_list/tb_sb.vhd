library util;
use util.list_pkg.all;
use std.textio.all;

entity tb_sb is
end entity tb_sb;

architecture sim of tb_sb is
  type color is (red, green, blue, cyan, magenta);
  subtype cool is color range blue to magenta;
  type grid is array (natural range <>, natural range <>) of character;
  shared variable l : list_t;
begin
  process
    variable g : grid(0 to 2, 1 to 4) := ("abcd", "efgh", "ijkl");
    variable s : line;
    variable v : integer;
  begin
    l.insert(5, "five");
    l.insert(-2, "mneg");
    l.insert(9, "nine");
    l.insert(5, "fiv2");
    l.insert(0, "zero");
    report "list " & l.image & "length " & integer'image(l.length);
    v := l.remove_first;
    v := l.remove_first + v;
    report "removed sum " & integer'image(v) & " left " & l.image;
    for c in cool loop
      write(s, color'image(c) & "@" & integer'image(color'pos(c)) & " ");
    end loop;
    write(s, color'image(cool'succ(blue)) & " " & color'image(color'pred(cool'high)) & " " &
             color'image(color'val(1)) & " " & color'image(cool'low) & " " & integer'image(cool'pos(cool'right)));
    report s.all;
    deallocate(s);
    for i in g'range(1) loop
      for j in g'reverse_range(2) loop
        write(s, g(i, j));
      end loop;
      write(s, '/');
    end loop;
    write(s, integer'image(g'length(2)) & " " & integer'image(g'high(2)) & " " & boolean'image(s = null));
    report s.all & " " & integer'image(s'length);
    wait;
  end process;
end architecture sim;
