-- Priority queue of transactions in a protected type: a binary heap on an access to an array of
-- records that doubles when full; equal priorities leave in arrival order by a sequence number.
use std.textio.all;

package pq_pkg is
  type txn_t is record
    priority : integer;
    seq : natural;
    id : natural;
  end record;

  type pqueue_t is protected
    procedure push(priority : integer; id : natural);
    procedure pop(txn : out txn_t);
    impure function peek_id return integer;
    impure function size return natural;
    impure function capacity return natural;
  end protected;

  function image(t : txn_t) return string;
end package;

package body pq_pkg is
  type txn_array_t is array (natural range <>) of txn_t;
  type txn_array_ptr is access txn_array_t;

  function image(t : txn_t) return string is
  begin
    return integer'image(t.id) & "@" & integer'image(t.priority);
  end function;

  -- a comes out before b
  function before(a, b : txn_t) return boolean is
  begin
    return a.priority > b.priority or (a.priority = b.priority and a.seq < b.seq);
  end function;

  type pqueue_t is protected body
    variable heap : txn_array_ptr := new txn_array_t(1 to 2);
    variable n : natural := 0;
    variable next_seq : natural := 0;

    procedure swap(i, j : positive) is
      variable t : txn_t := heap(i);
    begin
      heap(i) := heap(j);
      heap(j) := t;
    end procedure;

    procedure push(priority : integer; id : natural) is
      variable bigger : txn_array_ptr;
      variable i : positive;
    begin
      if n = heap'length then
        bigger := new txn_array_t(1 to 2 * heap'length);
        bigger(1 to n) := heap.all;
        deallocate(heap);
        heap := bigger;
      end if;
      n := n + 1;
      heap(n) := (priority, next_seq, id);
      next_seq := next_seq + 1;
      i := n;
      while i > 1 and before(heap(i), heap(i / 2)) loop
        swap(i, i / 2);
        i := i / 2;
      end loop;
    end procedure;

    procedure pop(txn : out txn_t) is
      variable i, c : positive := 1;
    begin
      assert n > 0 report "pop from an empty priority queue" severity failure;
      txn := heap(1);
      heap(1) := heap(n);
      n := n - 1;
      loop
        c := 2 * i;
        exit when c > n;
        if c < n and before(heap(c + 1), heap(c)) then
          c := c + 1;
        end if;
        exit when not before(heap(c), heap(i));
        swap(i, c);
        i := c;
      end loop;
    end procedure;

    impure function peek_id return integer is
    begin
      if n = 0 then
        return -1;
      end if;
      return heap(1).id;
    end function;

    impure function size return natural is
    begin
      return n;
    end function;

    impure function capacity return natural is
    begin
      return heap'length;
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.pq_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable pq : pqueue_t;
  signal arrivals_done : boolean := false;
begin
  arrivals : process
    constant prios : integer_vector := (3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, -8, 9, 7, 9, 3, 2, 3, 8, 4);
  begin
    for i in prios'range loop
      pq.push(prios(i), 100 + i);
      if i mod 5 = 4 then
        wait for 10 ns;
      end if;
    end loop;
    arrivals_done <= true;
    wait;
  end process;

  server : process
    variable t, prev : txn_t;
    variable l : line;
    variable first : boolean := true;
  begin
    wait for 15 ns;
    write(l, "at " & time'image(now) & " size " & integer'image(pq.size) & " cap " & integer'image(pq.capacity) &
      " next " & integer'image(pq.peek_id));
    writeline(output, l);
    pq.pop(t);
    write(l, "early " & image(t));
    writeline(output, l);
    wait until arrivals_done;
    write(l, "size " & integer'image(pq.size) & " cap " & integer'image(pq.capacity) & ":");
    while pq.size > 0 loop
      pq.pop(t);
      if not first then
        assert prev.priority > t.priority or (prev.priority = t.priority and prev.seq < t.seq)
          report "order broken at " & image(t) severity error;
      end if;
      prev := t;
      first := false;
      write(l, ' ' & image(t));
    end loop;
    writeline(output, l);
    write(l, "empty peek " & integer'image(pq.peek_id));
    writeline(output, l);
    pq.pop(t);
    wait;
  end process;
end architecture;
