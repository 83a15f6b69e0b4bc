-- A generic queue over records with "=" comparing one field, a generic max/min pair with "is <>" defaults and explicit
-- actuals, a statistics package taking the queue package as a generic
-- package, and a generic sort procedure instantiated in a generic
-- package's body on its generics.
package queue_generic is
  generic (
    type elem_t;
    function "="(a, b : elem_t) return boolean is <>;
    function image(x : elem_t) return string);
  type queue_t is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function count return natural;
    impure function contains(x : elem_t) return boolean;
  end protected;
end package;

package body queue_generic is
  type queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : elem_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable n : natural := 0;

    procedure push(x : elem_t) is
      variable node : node_ptr := new node_t'(x, null);
    begin
      if tail = null then head := node; else tail.next_node := node; end if;
      tail := node;
      n := n + 1;
    end procedure;

    impure function pop return elem_t is
      variable node : node_ptr := head;
      variable x : elem_t;
    begin
      assert node /= null report "pop of an empty queue" severity failure;
      x := node.item;
      head := node.next_node;
      if head = null then tail := null; end if;
      deallocate(node);
      n := n - 1;
      return x;
    end function;

    impure function count return natural is begin return n; end function;

    impure function contains(x : elem_t) return boolean is
      variable node : node_ptr := head;
    begin
      while node /= null loop
        if node.item = x then return true; end if;
        node := node.next_node;
      end loop;
      return false;
    end function;
  end protected body;
end package body;

package extremes is
  generic (
    type t;
    function "<"(a, b : t) return boolean is <>);
  function larger(a, b : t) return t;
  function smaller(a, b : t) return t;
end package;

package body extremes is
  function larger(a, b : t) return t is
  begin
    if a < b then return b; end if;
    return a;
  end function;
  function smaller(a, b : t) return t is
  begin
    if a < b then return a; end if;
    return b;
  end function;
end package body;

package sorting_generic is
  generic (
    type elem_t;
    function before(a, b : elem_t) return boolean);
  type vector_t is array (natural range <>) of elem_t;
  procedure sort(v : inout vector_t);
  function is_sorted(v : vector_t) return boolean;
end package;

package body sorting_generic is
  procedure swap_generic
    generic (type x_t)
    parameter (a, b : inout x_t) is
    variable tmp : x_t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;
  procedure swap is new swap_generic generic map (x_t => elem_t);

  procedure sort(v : inout vector_t) is
  begin
    for i in v'range loop
      for j in v'range loop
        if j > i and before(v(j), v(i)) then swap(v(i), v(j)); end if;
      end loop;
    end loop;
  end procedure;

  function is_sorted(v : vector_t) return boolean is
  begin
    for i in v'low to v'high - 1 loop
      if before(v(i + 1), v(i)) then return false; end if;
    end loop;
    return true;
  end function;
end package body;

package entries is
  type entry_t is record
    name : string(1 to 5);
    weight : integer;
  end record;
  function same_name(a, b : entry_t) return boolean;
  function entry_image(e : entry_t) return string;
  package entry_queue is new work.queue_generic
    generic map (elem_t => entry_t, "=" => same_name, image => entry_image);
end package;

package body entries is
  function same_name(a, b : entry_t) return boolean is
  begin
    return a.name = b.name;
  end function;
  function entry_image(e : entry_t) return string is
  begin
    return e.name & ":" & integer'image(e.weight);
  end function;
end package body;

use std.textio.all;

package queue_stats is
  generic (package q is new work.queue_generic generic map (<>));
  procedure drain(variable queue : inout q.queue_t; variable l : inout line);
end package;

package body queue_stats is
  procedure drain(variable queue : inout q.queue_t; variable l : inout line) is
  begin
    while queue.count > 0 loop
      write(l, q.image(queue.pop) & " ");
    end loop;
    write(l, string'("."));
  end procedure;
end package body;

use std.textio.all;
use work.entries.all;

entity tb is
end entity;

architecture sim of tb is
  package int_max is new work.extremes generic map (t => integer);
  package real_max is new work.extremes generic map (t => real);
  function shorter(a, b : string) return boolean is begin return a'length < b'length; end function;
  package str_max is new work.extremes generic map (t => string, "<" => shorter);
  package text_stats is new work.queue_stats generic map (q => entry_queue);
  package int_queue is new work.queue_generic generic map (elem_t => integer, image => integer'image);
  package int_sort is new work.sorting_generic
    generic map (elem_t => integer, before => "<");
  type level_t is (low, mid, high);
  function above(a, b : level_t) return boolean is begin return a > b; end function;
  package level_sort is new work.sorting_generic
    generic map (elem_t => level_t, before => above);
begin
  process
    variable texts : entry_queue.queue_t;
    variable ints : int_queue.queue_t;
    variable v : int_sort.vector_t(0 to 5) := (5, -2, 9, 0, 9, 3);
    variable levels : level_sort.vector_t(1 to 4) := (mid, low, high, mid);
    variable l : line;
    variable first : integer;
  begin
    report "max " & integer'image(int_max.larger(3, -7)) & " " & integer'image(int_max.smaller(3, -7))
      & " " & real'image(real_max.larger(1.5, 2.5)) & " " & str_max.larger("ab", "xyz")
      & str_max.smaller("ab", "xyz");
    texts.push(("alpha", 1));
    texts.push(("beta ", 2));
    texts.push(("gamma", 3));
    report "texts " & integer'image(texts.count) & " has beta " & boolean'image(texts.contains(("beta ", 99)))
      & " has delta " & boolean'image(texts.contains(("delta", 1)));
    text_stats.drain(texts, l);
    report "drained " & l.all & " left " & integer'image(texts.count);
    deallocate(l);
    for i in 1 to 4 loop ints.push(i * i); end loop;
    report "ints " & boolean'image(ints.contains(9)) & boolean'image(ints.contains(10));
    first := ints.pop;
    report "pops " & integer'image(first) & " " & integer'image(ints.pop) & " left "
      & integer'image(ints.count);
    report "sorted before " & boolean'image(int_sort.is_sorted(v));
    int_sort.sort(v);
    for i in v'range loop
      write(l, integer'image(v(i)) & " ");
    end loop;
    level_sort.sort(levels);
    for i in levels'range loop
      write(l, level_t'image(levels(i)) & " ");
    end loop;
    report l.all & boolean'image(int_sort.is_sorted(v)) & " " & boolean'image(level_sort.is_sorted(levels));
    deallocate(l);
    wait;
  end process;
end architecture;
