-- a queue of any element type, as a generic package that protected types use
package queue_gpkg is
  generic (type element_t; DEPTH : positive);
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function size return natural;
  end protected;
end package;

package body queue_gpkg is
  type queue_t is protected body
    type store_t is array (0 to DEPTH - 1) of element_t;
    variable store : store_t;
    variable head, count : natural := 0;
    procedure push(e : element_t) is
    begin
      assert count < DEPTH report "queue overflow" severity failure;
      store((head + count) mod DEPTH) := e;
      count := count + 1;
    end procedure;
    impure function pop return element_t is
      variable e : element_t;
    begin
      assert count > 0 report "queue underflow" severity failure;
      e := store(head);
      head := (head + 1) mod DEPTH;
      count := count - 1;
      return e;
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;
