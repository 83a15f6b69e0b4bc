-- A generic sort package whose comparison and image default to the visible ones (`is <>`), instantiated for
-- integers, for an enumeration and for a record whose "<" and to_string a package declares, with a generic
-- function inside the package instantiated again per use.
package sort_pkg is
  generic (
    type elem_t;
    function "<"(a, b : elem_t) return boolean is <>;
    function to_string(x : elem_t) return string is <>);
  type vec_t is array (natural range <>) of elem_t;
  procedure sort(v : inout vec_t);
  function image(v : vec_t) return string;
  function count_if generic (function keep(x : elem_t) return boolean) parameter (v : vec_t) return natural;
end package;

package body sort_pkg is
  procedure sort(v : inout vec_t) is
    variable t : elem_t;
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        exit when not (v(j) < v(j - 1));
        t := v(j);
        v(j) := v(j - 1);
        v(j - 1) := t;
      end loop;
    end loop;
  end procedure;

  function image(v : vec_t) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return to_string(v(v'low));
    end if;
    return to_string(v(v'low)) & "," & image(v(v'low + 1 to v'high));
  end function;

  function count_if generic (function keep(x : elem_t) return boolean) parameter (v : vec_t) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if keep(v(i)) then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

package point_pkg is
  type point_t is record
    x, y : integer;
  end record;
  function "<"(a, b : point_t) return boolean;
  function to_string(p : point_t) return string;
end package;

package body point_pkg is
  function "<"(a, b : point_t) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
  function to_string(p : point_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
end package body;

use work.point_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  type color_t is (red, green, blue);
  package int_sort is new work.sort_pkg generic map (elem_t => integer);
  package color_sort is new work.sort_pkg generic map (elem_t => color_t);
  package point_sort is new work.sort_pkg generic map (elem_t => point_t);
  function is_even(x : integer) return boolean is
  begin
    return x mod 2 = 0;
  end function;
  function is_far(p : point_t) return boolean is
  begin
    return abs p.x + abs p.y > 3;
  end function;
  function evens is new int_sort.count_if generic map (keep => is_even);
  function fars is new point_sort.count_if generic map (keep => is_far);
begin
  process
    variable ints : int_sort.vec_t(1 to 6) := (5, -2, 9, 0, 4, 4);
    variable colors : color_sort.vec_t(0 to 3) := (blue, red, blue, green);
    variable points : point_sort.vec_t(0 to 3) := ((3, 4), (1, 1), (-2, 0), (0, -5));
  begin
    int_sort.sort(ints);
    color_sort.sort(colors);
    point_sort.sort(points);
    report int_sort.image(ints) & " evens " & integer'image(evens(ints));
    report color_sort.image(colors);
    report point_sort.image(points) & " far " & integer'image(fars(points));
    wait;
  end process;
end architecture;
