-- A packet queue made of access-to-record nodes, each holding an access to its payload vector: push at
-- the tail, pop at the head, remove by id from the middle, every removed node and payload freed with
-- deallocate; the bench checks null after deallocate, lengths, and the contents that remain.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  type bytes_ptr is access bytes_t;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    id : natural;
    payload : bytes_ptr;
    next_node : node_ptr;
  end record;

  type queue_t is protected
    procedure push(id : natural; data : bytes_t);
    procedure pop(id : out natural; sum : out natural; len : out natural);
    procedure remove(id : natural; found : out boolean);
    impure function size return natural;
    impure function ids return string;
  end protected;

  type queue_t is protected body
    variable head, tail : node_ptr := null;
    variable count : natural := 0;

    procedure push(id : natural; data : bytes_t) is
      variable n : node_ptr;
    begin
      n := new node_t'(id => id, payload => new bytes_t'(data), next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure free(n : inout node_ptr) is
    begin
      deallocate(n.payload);
      assert n.payload = null report "payload not null after deallocate" severity failure;
      deallocate(n);
    end procedure;

    procedure pop(id : out natural; sum : out natural; len : out natural) is
      variable n : node_ptr := head;
      variable s : natural := 0;
    begin
      assert n /= null report "pop from an empty queue" severity failure;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      for i in n.payload'range loop
        s := s + to_integer(unsigned(n.payload(i)));
      end loop;
      id := n.id;
      sum := s;
      len := n.payload'length;
      free(n);
      assert n = null report "node not null after deallocate" severity failure;
      count := count - 1;
    end procedure;

    procedure remove(id : natural; found : out boolean) is
      variable prev : node_ptr := null;
      variable cur : node_ptr := head;
    begin
      found := false;
      while cur /= null loop
        if cur.id = id then
          if prev = null then
            head := cur.next_node;
          else
            prev.next_node := cur.next_node;
          end if;
          if tail = cur then
            tail := prev;
          end if;
          free(cur);
          count := count - 1;
          found := true;
          return;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
    end procedure;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function ids return string is
      variable n : node_ptr := head;
      variable l : line;
    begin
      write(l, string'("{"));
      while n /= null loop
        write(l, " " & integer'image(n.id) & "[" & integer'image(n.payload'length) & "]");
        n := n.next_node;
      end loop;
      write(l, string'(" }"));
      return l.all;
    end function;
  end protected body;

  shared variable queue : queue_t;
begin
  main : process
    variable data : bytes_t(0 to 9);
    variable id, sum, len : natural;
    variable found : boolean;
  begin
    for i in data'range loop
      data(i) := std_logic_vector(to_unsigned(i * 17, 8));
    end loop;
    for p in 1 to 6 loop
      queue.push(p, data(0 to p - 1));
    end loop;
    report "queue " & queue.ids & " size " & integer'image(queue.size);
    queue.remove(3, found);
    report "remove 3: " & boolean'image(found) & " " & queue.ids;
    queue.remove(6, found);
    report "remove 6 (tail): " & boolean'image(found) & " " & queue.ids;
    queue.remove(9, found);
    report "remove 9: " & boolean'image(found);
    queue.push(7, data(5 to 9));
    queue.remove(1, found);
    report "remove 1 (head): " & boolean'image(found) & " " & queue.ids;
    while queue.size > 0 loop
      queue.pop(id, sum, len);
      report "pop " & integer'image(id) & " len " & integer'image(len) & " sum " & integer'image(sum);
    end loop;
    report "empty " & queue.ids;
    queue.push(8, (x"01", x"02"));
    report "reused " & queue.ids;
    wait;
  end process;
end architecture;
