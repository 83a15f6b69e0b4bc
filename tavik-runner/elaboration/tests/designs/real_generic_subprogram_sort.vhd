-- Generic subprograms in a utility package: a sort and a search declared with a generic element type,
-- array type and ordering function, instantiated for integers, reals, strings in records and
-- std_logic_vectors, plus a generic swap procedure and a generic maximum with a default comparison.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package swap_pkg is
  procedure swap
    generic (type t)
    parameter (a, b : inout t);
end package;

package body swap_pkg is
  procedure swap
    generic (type t)
    parameter (a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;
end package body;

package sorting_generic_pkg is
  generic (type element_t; function before(a, b : element_t) return boolean);
  type array_t is array (natural range <>) of element_t;
  procedure sort(items : inout array_t);
  function sorted(items : array_t) return array_t;
  function index_of(items : array_t; key : element_t) return integer;
end package;

package body sorting_generic_pkg is
  procedure sort(items : inout array_t) is
    variable j : integer;
    variable key : element_t;
  begin
    for i in items'low + 1 to items'high loop
      key := items(i);
      j := i - 1;
      while j >= items'low loop
        exit when not before(key, items(j));
        items(j + 1) := items(j);
        j := j - 1;
      end loop;
      items(j + 1) := key;
    end loop;
  end procedure;

  function sorted(items : array_t) return array_t is
    variable copy : array_t(items'range) := items;
  begin
    sort(copy);
    return copy;
  end function;

  function index_of(items : array_t; key : element_t) return integer is
  begin
    for i in items'range loop
      if not before(items(i), key) and not before(key, items(i)) then
        return i;
      end if;
    end loop;
    return -1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture test of tb is
  type person_t is record
    name : string(1 to 5);
    age : natural;
  end record;
  type people_t is array (positive range <>) of person_t;

  function older(a, b : person_t) return boolean is
  begin
    return a.age > b.age;
  end function;

  function by_name(a, b : person_t) return boolean is
  begin
    return a.name < b.name;
  end function;

  package int_sort is new work.sorting_generic_pkg generic map (element_t => integer, before => "<");
  package real_sort_desc is new work.sorting_generic_pkg generic map (element_t => real, before => ">");
  package people_by_age is new work.sorting_generic_pkg generic map (element_t => person_t, before => older);
  package slv_sort is new work.sorting_generic_pkg
    generic map (element_t => std_logic_vector(7 downto 0), before => ieee.numeric_std_unsigned."<");
  subtype int_array is int_sort.array_t;

  procedure swap_int is new work.swap_pkg.swap generic map (t => integer);
  procedure swap_slv is new work.swap_pkg.swap generic map (t => std_logic_vector(3 downto 0));
  procedure swap_person is new work.swap_pkg.swap generic map (t => person_t);

  function max_of
    generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;
  function max_int is new max_of generic map (t => integer);
  function max_real is new max_of generic map (t => real);
  function max_person is new max_of generic map (t => person_t, "<" => by_name);

  function image(items : int_array) return string is
    function from(i : integer) return string is
    begin
      if i > items'high then
        return "";
      end if;
      return " " & integer'image(items(i)) & from(i + 1);
    end function;
  begin
    return "(" & from(items'low) & " )";
  end function;
begin
  process
    variable xs : int_array(0 to 7) := (5, -3, 12, 0, 7, 7, -20, 1);
    variable rs : real_sort_desc.array_t(1 to 4) := (0.5, 3.25, -1.0, 2.0);
    variable folks : people_by_age.array_t(0 to 3) := (("erin ", 19), ("frank", 52), ("gina ", 33), ("hank ", 52));
    variable bytes : slv_sort.array_t(0 to 3) := (x"7F", x"80", x"01", x"FE");
    variable a, b : integer;
    variable u, v : std_logic_vector(3 downto 0);
    variable p, q : person_t;
  begin
    int_sort.sort(xs);
    report "sorted" & image(xs) & " index of 7: " & integer'image(int_sort.index_of(xs, 7))
      & " of 4: " & integer'image(int_sort.index_of(xs, 4));
    rs := real_sort_desc.sorted(rs);
    report "descending " & real'image(rs(1)) & " " & real'image(rs(2)) & " " & real'image(rs(3)) & " " & real'image(rs(4));
    people_by_age.sort(folks);
    for i in folks'range loop
      report "by age " & folks(i).name & integer'image(folks(i).age);
    end loop;
    slv_sort.sort(bytes);
    report "bytes " & to_hstring(bytes(0)) & to_hstring(bytes(1)) & to_hstring(bytes(2)) & to_hstring(bytes(3));
    a := 1;
    b := 2;
    swap_int(a, b);
    u := x"A";
    v := x"5";
    swap_slv(u, v);
    p := ("alice", 31);
    q := ("bob  ", 27);
    swap_person(p, q);
    report "swapped " & integer'image(a) & integer'image(b) & " " & to_hstring(u) & to_hstring(v) & " " & p.name & q.name;
    report "max " & integer'image(max_int(3, 9)) & " " & real'image(max_real(2.5, -1.0)) & " " & max_person(p, q).name;
    report "max older " & max_person(("carol", 40), ("dave ", 22)).name & " " & integer'image(max_person(("carol", 40), ("dave ", 22)).age);
    wait;
  end process;
end architecture;
