-- A list library on inout access parameters, and a bench whose impure accessor functions hand out
-- access values that it reads through directly: head.key.all, nth(2).tags(3), find(k).tags,
-- head_label.all(2), also slices and whole elements of the designated objects.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package list_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    key : line;
    value : integer;
    tags : integer_vector(1 to 3);
    next_node : node_ptr;
  end record;
  type list_t is record
    head : node_ptr;
    size : natural;
  end record;

  procedure push_front(variable l : inout list_t; key : string; value : integer);
  procedure find(variable l : inout list_t; key : string; variable found : out node_ptr);
  procedure clear(variable l : inout list_t);
end package;

package body list_pkg is
  procedure push_front(variable l : inout list_t; key : string; value : integer) is
  begin
    l.head := new node_t'(new string'(key), value, (value, value * 2, value * 3), l.head);
    l.size := l.size + 1;
  end procedure;

  procedure find(variable l : inout list_t; key : string; variable found : out node_ptr) is
    variable p : node_ptr := l.head;
  begin
    while p /= null and p.key.all /= key loop
      p := p.next_node;
    end loop;
    found := p;
  end procedure;

  procedure clear(variable l : inout list_t) is
    variable p : node_ptr;
  begin
    while l.head /= null loop
      p := l.head;
      l.head := p.next_node;
      deallocate(p.key);
      deallocate(p);
    end loop;
    l.size := 0;
  end procedure;
end package body;

use std.textio.all;
use work.list_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable lst : list_t := (null, 0);
    variable txt : line;
    variable out_line : line;
    variable sum : integer := 0;

    impure function head return node_ptr is
    begin
      return lst.head;
    end function;

    impure function nth(n : positive) return node_ptr is
      variable q : node_ptr := lst.head;
    begin
      for k in 2 to n loop
        q := q.next_node;
      end loop;
      return q;
    end function;

    impure function find(key : string) return node_ptr is
      variable q : node_ptr;
    begin
      find(lst, key, q);
      return q;
    end function;

    impure function head_label return line is
    begin
      return new string'("<" & lst.head.key.all & "=" & integer'image(lst.head.value) & ">");
    end function;
  begin
    push_front(lst, "gamma", 3);
    push_front(lst, "beta", 2);
    push_front(lst, "alpha", 1);
    write(out_line, "head " & head.key.all & " value " & integer'image(head.value) & " tags(2) " &
      integer'image(head.tags(2)));
    write(out_line, ", second " & nth(2).key.all & " tag3 " & integer'image(nth(2).tags(3)));
    writeline(output, out_line);
    write(out_line, "third " & head.next_node.next_node.key.all & " slice " & head.key(2 to 3) & " via nth " &
      nth(1).next_node.key.all);
    writeline(output, out_line);
    write(out_line, "find beta tags " & integer'image(find("beta").tags(1)) & "," &
      integer'image(find("beta").tags(2)) & " key length " & integer'image(find("gamma").key'length));
    writeline(output, out_line);
    assert find("beta").tags = (2, 4, 6) report "whole element through a call" severity error;
    assert nth(3).key.all = "gamma" report "key through a call" severity error;
    txt := head_label;
    write(out_line, "label " & txt.all & " direct " & head_label.all & " char " & head_label.all(2));
    writeline(output, out_line);
    deallocate(txt);
    for i in 1 to lst.size loop
      sum := sum + nth(i).value * nth(i).tags(3);
    end loop;
    write(out_line, "sum " & integer'image(sum) & " size " & integer'image(lst.size));
    writeline(output, out_line);
    assert find("delta") = null;
    clear(lst);
    assert head = null and lst.size = 0 report "cleared" severity error;
    wait;
  end process;
end architecture;
