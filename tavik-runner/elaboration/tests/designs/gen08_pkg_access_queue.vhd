use std.textio.all;
package fifo_gp is
  generic (type t; function img (x : t) return string);
  type cell;
  type cell_ptr is access cell;
  type cell is record v : t; n : cell_ptr; end record;
  type fifo is record head, tail : cell_ptr; size : natural; end record;
  procedure put (variable f : inout fifo; x : t);
  procedure get (variable f : inout fifo; x : out t);
  procedure dump (variable f : inout fifo; s : out line);
end package;
package body fifo_gp is
  procedure put (variable f : inout fifo; x : t) is
    variable c : cell_ptr := new cell'(v => x, n => null);
  begin
    if f.tail = null then f.head := c; else f.tail.n := c; end if;
    f.tail := c;
    f.size := f.size + 1;
  end procedure;
  procedure get (variable f : inout fifo; x : out t) is
    variable c : cell_ptr := f.head;
  begin
    x := c.v;
    f.head := c.n;
    if f.head = null then f.tail := null; end if;
    deallocate(c);
    f.size := f.size - 1;
  end procedure;
  procedure dump (variable f : inout fifo; s : out line) is
    variable c : cell_ptr := f.head;
    variable l : line := new string'("");
    variable old : line;
  begin
    while c /= null loop
      old := l;
      l := new string'(old.all & img(c.v) & ";");
      deallocate(old);
      c := c.n;
    end loop;
    s := l;
  end procedure;
end package body;

entity tb is end entity;
use std.textio.all;
architecture a of tb is
  type op is (add, sub, nop);
  function oimg (o : op) return string is begin return op'image(o); end function;
  package op_fifo is new work.fifo_gp generic map (t => op, img => oimg);
  package int_fifo is new work.fifo_gp generic map (t => integer, img => integer'image);
begin
  process
    variable fo : op_fifo.fifo;
    variable fi : int_fifo.fifo;
    variable o : op;
    variable i : integer;
    variable l : line;
  begin
    op_fifo.put(fo, add); op_fifo.put(fo, nop); op_fifo.put(fo, sub);
    for k in 1 to 5 loop int_fifo.put(fi, k * 10); end loop;
    op_fifo.get(fo, o);
    int_fifo.get(fi, i); int_fifo.get(fi, i);
    op_fifo.dump(fo, l);
    report "got " & op'image(o) & " " & integer'image(i) & " rest " & l.all & " size " & integer'image(fi.size);
    deallocate(l);
    int_fifo.dump(fi, l);
    report l.all;
    assert o = add and i = 20 and fi.size = 3 and fo.size = 2 severity failure;
    wait;
  end process;
end architecture;
