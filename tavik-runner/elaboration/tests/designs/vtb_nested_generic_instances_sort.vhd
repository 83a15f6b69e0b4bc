-- Generic units inside generic units: a sorting package generic in the element type and its order
-- instantiates a generic swap procedure and a generic search function in its body, and a checking
-- package instantiates the sorting package with its own generic type to check sorted output.
package sort_pkg is
  generic (
    type elem_t;
    function before(a, b : elem_t) return boolean;
    function image(x : elem_t) return string
  );
  type elem_array is array (natural range <>) of elem_t;
  procedure sort(variable v : inout elem_array);
  function is_sorted(v : elem_array) return boolean;
  function join(v : elem_array) return string;
  function position(v : elem_array; x : elem_t) return integer;
end package;

package body sort_pkg is
  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;
  procedure swap_elems is new swap generic map (t => elem_t);

  -- The index of the first element for which the predicate holds, or -1.
  function find_first generic (function pred(x, y : elem_t) return boolean)
    parameter (v : elem_array; x : elem_t) return integer is
  begin
    for i in v'range loop
      if pred(v(i), x) then
        return i;
      end if;
    end loop;
    return -1;
  end function;
  function same(x, y : elem_t) return boolean is
  begin
    return not before(x, y) and not before(y, x);
  end function;
  function find_elem is new find_first generic map (pred => same);

  procedure sort(variable v : inout elem_array) is
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        exit when not before(v(j), v(j - 1));
        swap_elems(v(j), v(j - 1));
      end loop;
    end loop;
  end procedure;

  function is_sorted(v : elem_array) return boolean is
  begin
    for i in v'low + 1 to v'high loop
      if before(v(i), v(i - 1)) then
        return false;
      end if;
    end loop;
    return true;
  end function;

  function join(v : elem_array) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return image(v(v'low));
    end if;
    return image(v(v'low)) & " " & join(v(v'low + 1 to v'high));
  end function;

  function position(v : elem_array; x : elem_t) return integer is
  begin
    return find_elem(v, x);
  end function;
end package body;

package check_sorted_pkg is
  generic (type item_t; function less(a, b : item_t) return boolean; function image(x : item_t) return string);
  package sorter is new work.sort_pkg generic map (elem_t => item_t, before => less, image => image);
  subtype item_array is sorter.elem_array;
  procedure check(name : string; v : item_array);
end package;

package body check_sorted_pkg is
  procedure check(name : string; v : item_array) is
    variable w : item_array(v'range) := v;
  begin
    sorter.sort(w);
    report name & ": " & sorter.join(v) & " -> " & sorter.join(w) & " sorted " &
      boolean'image(sorter.is_sorted(w)) & ", first element now at " & integer'image(sorter.position(w, v(v'low)));
  end procedure;
end package body;

package helpers is
  function lt(a, b : integer) return boolean;
  function int_image(x : integer) return string;
  function time_lt(a, b : time) return boolean;
  function time_image(x : time) return string;
end package;

package body helpers is
  function lt(a, b : integer) return boolean is
  begin
    return a < b;
  end function;
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function time_lt(a, b : time) return boolean is
  begin
    return a < b;
  end function;
  function time_image(x : time) return string is
  begin
    return to_string(x, ns);
  end function;
end package body;

use work.helpers.all;
package int_checks is new work.check_sorted_pkg generic map (item_t => integer, less => lt, image => int_image);
use work.helpers.all;
package time_checks is new work.check_sorted_pkg generic map (item_t => time, less => time_lt, image => time_image);

entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    work.int_checks.check("ints", (5, -2, 9, 0, 5, 3));
    work.int_checks.check("one", (0 => 42));
    work.time_checks.check("times", (3 ns, 1500 ps, 20 ns, 0 ns));
    work.int_checks.check("reversed", (6, 5, 4, 3, 2, 1));
    wait;
  end process;
end architecture;
