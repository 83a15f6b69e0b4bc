-- A generic insertion sort with "<" and the image function as generic subprograms, instantiated for
-- integer (ascending and descending), real, a record and unsigned.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sort_gen is
  generic (
    type elem_t;
    function "<" (a, b : elem_t) return boolean;
    function to_string (v : elem_t) return string
  );
  type vec_t is array (natural range <>) of elem_t;
  procedure sort (v : inout vec_t);
  function sorted (v : vec_t) return vec_t;
  function image (v : vec_t) return string;
end package;

package body sort_gen is
  procedure sort (v : inout vec_t) is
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

  function sorted (v : vec_t) return vec_t is
    variable c : vec_t(v'range) := v;
  begin
    sort(c);
    return c;
  end function;

  function image (v : vec_t) return string is
    variable l : std.textio.line;
  begin
    if v'length = 0 then
      return "";
    end if;
    for i in v'range loop
      if i /= v'left then
        std.textio.write(l, string'(" "));
      end if;
      std.textio.write(l, to_string(v(i)));
    end loop;
    return l.all;
  end function;
end package body;

package support is
  type point_t is record
    x, y : integer;
  end record;
  type point_vec is array (natural range <>) of point_t;
  function closer (a, b : point_t) return boolean;
  function point_image (p : point_t) return string;
  function int_image (i : integer) return string;
  function real_image (r : real) return string;
  function greater (a, b : integer) return boolean;
end package;

package body support is
  function closer (a, b : point_t) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
  function point_image (p : point_t) return string is
  begin
    return "<" & integer'image(p.x) & "," & integer'image(p.y) & ">";
  end function;
  function int_image (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function real_image (r : real) return string is
  begin
    return real'image(r);
  end function;
  function greater (a, b : integer) return boolean is
  begin
    return a > b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.support.all;
entity tb is end;
architecture sim of tb is
  package int_sort is new work.sort_gen
    generic map (elem_t => integer, "<" => "<", to_string => int_image);
  package desc_sort is new work.sort_gen
    generic map (elem_t => integer, "<" => greater, to_string => int_image);
  package real_sort is new work.sort_gen
    generic map (elem_t => real, "<" => "<", to_string => real_image);
  package point_sort is new work.sort_gen
    generic map (elem_t => point_t, "<" => closer, to_string => point_image);
  package uns_sort is new work.sort_gen
    generic map (elem_t => unsigned(3 downto 0), "<" => "<", to_string => to_hstring);
begin
  process
    variable iv : int_sort.vec_t(1 to 7) := (5, -2, 9, 0, 9, 3, -7);
    variable rv : real_sort.vec_t(3 downto 0) := (2.5, -1.0, 0.125, 1.0e3);
    constant pv : point_sort.vec_t := ((3, 4), (1, 1), (-2, 0), (0, -6));
    variable uv : uns_sort.vec_t(0 to 4) := (x"c", x"3", x"f", x"0", x"a");
  begin
    int_sort.sort(iv);
    report "ints " & int_sort.image(iv);
    report "desc " & desc_sort.image(desc_sort.sorted(desc_sort.vec_t(iv)));
    report "reals " & real_sort.image(real_sort.sorted(rv));
    report "points " & point_sort.image(point_sort.sorted(pv));
    report "empty [" & int_sort.image(int_sort.sorted(iv(3 to 2))) & "]";
    report "uns " & uns_sort.image(uns_sort.sorted(uv));
    wait;
  end process;
end;
