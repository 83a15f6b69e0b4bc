library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package list_pkg is
  type int_list_t is protected
    procedure push_back(v : integer);
    procedure push_front(v : integer);
    impure function pop_front return integer;
    procedure remove(v : integer; found : out boolean);
    impure function length return natural;
    impure function image return string;
    procedure clear;
  end protected;
end package;

use std.textio.all;
package body list_pkg is
  type int_list_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : integer;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable n : natural := 0;

    procedure push_back(v : integer) is
      variable p : node_ptr := new node_t'(v, null);
    begin
      if tail = null then
        head := p;
      else
        tail.next_node := p;
      end if;
      tail := p;
      n := n + 1;
    end procedure;
    procedure push_front(v : integer) is
    begin
      head := new node_t'(v, head);
      if tail = null then tail := head; end if;
      n := n + 1;
    end procedure;
    impure function pop_front return integer is
      variable p : node_ptr := head;
      variable v : integer;
    begin
      assert p /= null report "pop from an empty list" severity failure;
      v := p.value;
      head := p.next_node;
      if head = null then tail := null; end if;
      deallocate(p);
      n := n - 1;
      return v;
    end function;
    procedure remove(v : integer; found : out boolean) is
      variable prev : node_ptr := null;
      variable cur : node_ptr := head;
    begin
      found := false;
      while cur /= null loop
        if cur.value = v then
          if prev = null then head := cur.next_node; else prev.next_node := cur.next_node; end if;
          if cur = tail then tail := prev; end if;
          deallocate(cur);
          n := n - 1;
          found := true;
          return;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
    end procedure;
    impure function length return natural is begin return n; end function;
    impure function image return string is
      variable buf : line;
      variable p : node_ptr := head;
    begin
      write(buf, '[');
      while p /= null loop
        write(buf, integer'image(p.value));
        if p.next_node /= null then
          write(buf, ',');
        end if;
        p := p.next_node;
      end loop;
      write(buf, ']');
      return buf.all;
    end function;
    procedure clear is
      variable p : node_ptr;
    begin
      while head /= null loop
        p := head;
        head := head.next_node;
        deallocate(p);
      end loop;
      tail := null;
      n := 0;
    end procedure;
  end protected body;
end package body;

use work.list_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable lst : int_list_t;
begin
  producer : process
  begin
    for i in 1 to 5 loop
      lst.push_back(i * 10);
      wait for 2 ns;
    end loop;
    lst.push_front(-1);
    wait;
  end process;

  consumer : process
    variable found : boolean;
    variable sum : integer := 0;
  begin
    wait for 11 ns;
    report "list " & lst.image & " length " & integer'image(lst.length);
    lst.remove(30, found);
    report "removed 30: " & boolean'image(found) & " -> " & lst.image;
    lst.remove(99, found);
    report "removed 99: " & boolean'image(found);
    lst.remove(50, found);
    lst.push_back(60);
    report "tail replaced -> " & lst.image;
    while lst.length > 0 loop
      sum := sum + lst.pop_front;
    end loop;
    report "sum " & integer'image(sum) & " empty " & lst.image;
    for i in 1 to 1000 loop
      lst.push_back(i);
    end loop;
    lst.clear;
    lst.push_back(7);
    report "after clear " & lst.image & " length " & integer'image(lst.length);
    sum := lst.pop_front;
    sum := lst.pop_front;
    report "not reached";
    wait;
  end process;
end architecture;
