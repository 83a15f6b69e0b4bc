-- A linked list of records that point to a string and an integer vector, a table of the same pointers,
-- a designated array written through slices, and everything deallocated.
use std.textio.all;
package list_pkg is
  type int_vec_ptr is access integer_vector;
  type item;
  type item_ptr is access item;
  type item is record
    name : line;
    values : int_vec_ptr;
    next_item : item_ptr;
  end record;
  type ptr_array is array (natural range <>) of item_ptr;
  procedure append (variable head : inout item_ptr; n : string; v : integer_vector);
  procedure free_all (variable head : inout item_ptr; variable freed : out natural);
end;
package body list_pkg is
  procedure append (variable head : inout item_ptr; n : string; v : integer_vector) is
    variable p : item_ptr := head;
    variable fresh : item_ptr := new item'(new string'(n), new integer_vector'(v), null);
  begin
    if head = null then head := fresh; return; end if;
    while p.next_item /= null loop p := p.next_item; end loop;
    p.next_item := fresh;
  end;
  procedure free_all (variable head : inout item_ptr; variable freed : out natural) is
    variable nxt : item_ptr;
    variable n : natural := 0;
  begin
    while head /= null loop
      nxt := head.next_item;
      deallocate(head.name);
      deallocate(head.values);
      deallocate(head);
      head := nxt;
      n := n + 1;
    end loop;
    freed := n;
  end;
end;
use std.textio.all;
use work.list_pkg.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable head, p : item_ptr;
    variable table : ptr_array(0 to 3);
    variable sum : integer;
    variable n : natural;
    variable v : int_vec_ptr;
  begin
    append(head, "alpha", (1, 2, 3));
    append(head, "be", (0 => 10));
    append(head, "gamma ray", (5 downto 1 => 7));
    append(head, "", (1 to 0 => 0));
    p := head; n := 0;
    while p /= null loop
      sum := 0;
      for i in p.values'range loop sum := sum + p.values(i); end loop;
      report p.name.all & " len=" & integer'image(p.name'length) & " n=" & integer'image(p.values'length) &
             " left=" & integer'image(p.values'left) & " sum=" & integer'image(sum);
      table(n) := p; n := n + 1;
      p := p.next_item;
    end loop;
    report "same " & boolean'image(table(1) = head.next_item) & " " & boolean'image(table(0) = table(1));
    table(2).values(3) := -100;
    report "through table " & integer'image(head.next_item.next_item.values(3));
    v := new integer_vector(0 to 4);
    report "default " & integer'image(v(2)) & " " & integer'image(v.all'length);
    v.all := (0 to 4 => 9);
    v(0 to 1) := (1, 2);
    report "slice " & integer'image(v(0)) & integer'image(v(1)) & integer'image(v(4));
    deallocate(v);
    free_all(head, n);
    report "freed " & integer'image(n) & " " & boolean'image(head = null);
    wait;
  end process;
end;
