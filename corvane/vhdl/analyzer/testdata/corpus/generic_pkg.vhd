-- Generic packages and subprograms: a bounded queue of any element type, instantiated twice.
package queue_generic_pkg is
  generic (
    type element_t;
    CAPACITY : positive := 8;
    function image(e : element_t) return string
  );

  type storage_t is array (0 to CAPACITY - 1) of element_t;

  type queue_t is record
    items : storage_t;
    head, count : natural;
  end record;

  procedure push(q : inout queue_t; e : element_t);
  procedure pop(q : inout queue_t; e : out element_t);
  function is_empty(q : queue_t) return boolean;
  function describe(q : queue_t) return string;
end package queue_generic_pkg;

package body queue_generic_pkg is
  procedure push(q : inout queue_t; e : element_t) is
  begin
    assert q.count < CAPACITY report "queue overflow" severity error;
    q.items((q.head + q.count) mod CAPACITY) := e;
    q.count := q.count + 1;
  end procedure push;

  procedure pop(q : inout queue_t; e : out element_t) is
  begin
    assert q.count > 0 report "queue underflow" severity error;
    e := q.items(q.head);
    q.head := (q.head + 1) mod CAPACITY;
    q.count := q.count - 1;
  end procedure pop;

  function is_empty(q : queue_t) return boolean is
  begin
    return q.count = 0;
  end function;

  function describe(q : queue_t) return string is
  begin
    if q.count = 0 then
      return "[]";
    end if;
    return "[" & image(q.items(q.head)) & " ... (" & integer'image(q.count) & ")]";
  end function describe;
end package body queue_generic_pkg;

package integer_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => integer, CAPACITY => 4, image => to_string);

library ieee;
use ieee.std_logic_1164.all;

package logic_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => std_logic_vector(3 downto 0), image => to_string);
