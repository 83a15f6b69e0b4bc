use std.textio.all;
package dll_pkg is
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    key  : integer;
    name : line;
    prev, nxt : cell_ptr;
  end record;
  type int_vec_ptr is access integer_vector;
  type ptr_array is array (natural range <>) of int_vec_ptr;
  type ptr_ptr is access int_vec_ptr;
  procedure insert_sorted(variable head : inout cell_ptr; key : integer; name : string);
  procedure remove(variable head : inout cell_ptr; key : integer; found : out boolean);
  procedure show(prefix : string; variable head : in cell_ptr);
end package;

package body dll_pkg is
  procedure insert_sorted(variable head : inout cell_ptr; key : integer; name : string) is
    variable c : cell_ptr := new cell_t;
    variable p : cell_ptr := head;
  begin
    c.key := key;
    c.name := new string'(name);
    if head = null or head.key >= key then
      c.nxt := head;
      if head /= null then head.prev := c; end if;
      head := c;
      return;
    end if;
    while p.nxt /= null and p.nxt.key < key loop p := p.nxt; end loop;
    c.nxt := p.nxt; c.prev := p;
    if p.nxt /= null then p.nxt.prev := c; end if;
    p.nxt := c;
  end procedure;
  procedure remove(variable head : inout cell_ptr; key : integer; found : out boolean) is
    variable p : cell_ptr := head;
  begin
    found := false;
    while p /= null loop
      if p.key = key then
        if p.prev /= null then p.prev.nxt := p.nxt; else head := p.nxt; end if;
        if p.nxt /= null then p.nxt.prev := p.prev; end if;
        deallocate(p.name);
        deallocate(p);
        found := true;
        return;
      end if;
      p := p.nxt;
    end loop;
  end procedure;
  procedure show(prefix : string; variable head : in cell_ptr) is
    variable p : cell_ptr := head;
    variable l : line;
  begin
    write(l, prefix);
    while p /= null loop
      write(l, integer'image(p.key) & ":" & p.name.all & " ");
      p := p.nxt;
    end loop;
    report l.all;
    deallocate(l);
  end procedure;
end package body;

use std.textio.all;
use work.dll_pkg.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable head, p, last : cell_ptr;
    variable found : boolean;
    variable arr : ptr_array(0 to 3);
    variable pp : ptr_ptr;
    variable total : integer := 0;
    variable s : line;
  begin
    insert_sorted(head, 30, "thirty");
    insert_sorted(head, 10, "ten");
    insert_sorted(head, 20, "twenty");
    insert_sorted(head, 40, "forty");
    insert_sorted(head, 5, "five");
    insert_sorted(head, 20, "twenty-bis");
    show("", head);
    remove(head, 20, found); show("remove 20 " & boolean'image(found) & ": ", head);
    remove(head, 5, found); show("remove 5 " & boolean'image(found) & ": ", head);
    remove(head, 40, found); show("remove 40 " & boolean'image(found) & ": ", head);
    remove(head, 99, found); report "remove 99 " & boolean'image(found);
    -- walk backwards
    p := head;
    while p.nxt /= null loop p := p.nxt; end loop;
    last := p;
    while p /= null loop
      report "back " & integer'image(p.key) & " name'length " & integer'image(p.name'length);
      p := p.prev;
    end loop;
    -- array of access to unconstrained arrays
    for i in arr'range loop
      arr(i) := new integer_vector(1 to i + 1);
      for j in arr(i)'range loop arr(i)(j) := i * 10 + j; end loop;
    end loop;
    for i in arr'range loop
      for j in arr(i).all'range loop total := total + arr(i)(j); end loop;
      report "arr(" & integer'image(i) & ") length " & integer'image(arr(i)'length) & " last " &
        integer'image(arr(i)(arr(i)'high));
    end loop;
    report "total " & integer'image(total);
    pp := new int_vec_ptr'(arr(2));
    pp.all(1) := -1;
    report "through pointer to pointer " & integer'image(arr(2)(1)) & " " & integer'image(pp.all.all(3));
    deallocate(pp);
    for i in arr'range loop deallocate(arr(i)); end loop;
    report "all freed " & boolean'image(arr(0) = null and arr(3) = null and pp = null);
    s := new string'("abc");
    s := new string'(s.all & "def");
    report "grown " & s.all & " " & integer'image(s'length) & " " & integer'image(s'left);
    s := new string(1 to 0);
    report "empty line length " & integer'image(s'length);
    p := head; last := head;
    deallocate(p);
    report "second pointer still set " & boolean'image(last /= null) & ", first cleared " & boolean'image(p = null);
    wait;
  end process;
end architecture;
