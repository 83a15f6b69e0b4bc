-- Linked records with access fields, implicit and explicit dereference of arrays and records, a record
-- field named as a visible function, and deallocation through selected names.
use std.textio.all;
package acc_pkg is
  type int_array is array (natural range <>) of integer;
  type int_array_ptr is access int_array;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    count : natural;
    items : int_array_ptr;
    next_node : node_ptr;
  end record;
  function count(n : natural) return natural;
end package;
package body acc_pkg is
  function count(n : natural) return natural is
  begin
    return n + 100;
  end function;
end package body;

use std.textio.all;
use work.acc_pkg.all;
entity tb is end;
architecture sim of tb is
begin
  process
    variable head, n : node_ptr;
    variable arr : int_array_ptr;
    variable l : line;
    variable total : integer := 0;
  begin
    arr := new int_array'(5, 6, 7);
    head := new node_t'(value => 1, count => 2, items => arr, next_node => null);
    head.next_node := new node_t'(2, 0, new int_array(0 to 1), null);
    head.next_node.items.all := (9, 9);
    n := head;
    while n /= null loop
      for i in n.items'range loop
        total := total + n.items(i);
      end loop;
      n := n.next_node;
    end loop;
    l := new string'("abc");
    report "total " & integer'image(total) & " count " & integer'image(head.count) & " fn " & integer'image(count(1)) &
      " len " & integer'image(arr'length) & " " & integer'image(head.all.items.all(1)) & " " & integer'image(arr(2)) &
      " l " & l.all & " " & l(2 to 3) & " " & integer'image(l'length) & " high " & integer'image(head.items'high);
    deallocate(head.next_node.items);
    deallocate(head.next_node);
    report "freed " & boolean'image(head.next_node = null);
    wait;
  end process;
end;
