-- A generic package instantiated and used inside a protected type body, an alias of an element of a
-- protected variable, and a protected variable passed to a procedure.
package stack_generic_pkg is
  generic (type item_t; SIZE : positive);
  type store_t is array (1 to SIZE) of item_t;
end package;

package holder_pkg is
  type holder_t is protected
    procedure put(v : integer);
    impure function get(i : positive) return integer;
    impure function used return natural;
  end protected;
  procedure fill(variable h : inout holder_t; n : natural);
end package;
package body holder_pkg is
  type holder_t is protected body
    package int_stack is new work.stack_generic_pkg generic map (item_t => integer, SIZE => 8);
    use int_stack.all;
    variable store : store_t := (others => 0);
    variable top : natural := 0;
    alias last_slot is store(SIZE);
    procedure put(v : integer) is
    begin
      top := top + 1;
      store(top) := v;
      last_slot := v;
    end procedure;
    impure function get(i : positive) return integer is
    begin
      return store(i);
    end function;
    impure function used return natural is
    begin
      return top;
    end function;
  end protected body;
  procedure fill(variable h : inout holder_t; n : natural) is
  begin
    for i in 1 to n loop
      h.put(i * i);
    end loop;
  end procedure;
end package body;

use work.holder_pkg.all;
entity tb is end;
architecture sim of tb is
begin
  process
    variable h : holder_t;
  begin
    fill(h, 3);
    report integer'image(h.used) & " " & integer'image(h.get(2)) & " " & integer'image(h.get(3));
    wait;
  end process;
end;
