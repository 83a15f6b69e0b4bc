library ieee;
use ieee.std_logic_1164.all;

-- sorting and joining over vectors of any element type
package vector_utils_gpkg is
  generic (type t; function "<"(a, b : t) return boolean is <>; function to_string(x : t) return string is <>);
  type t_vector is array (natural range <>) of t;
  procedure sort(v : inout t_vector);
  function join(v : t_vector; sep : string := ",") return string;
  function count_if generic (function pred(x : t) return boolean) parameter (v : t_vector) return natural;
end package;

package body vector_utils_gpkg is
  procedure sort(v : inout t_vector) is
    variable tmp : t;
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        exit when not (v(j) < v(j - 1));
        tmp := v(j);
        v(j) := v(j - 1);
        v(j - 1) := tmp;
      end loop;
    end loop;
  end procedure;

  function join(v : t_vector; sep : string := ",") return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return to_string(v(v'low));
    end if;
    return to_string(v(v'low)) & sep & join(v(v'low + 1 to v'high), sep);
  end function;

  function count_if generic (function pred(x : t) return boolean) parameter (v : t_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if pred(v(i)) then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

package scalar_utils_pkg is
  function max_of generic (type t; function "<"(a, b : t) return boolean is <>) parameter (a, b : t) return t;
  procedure drive_after generic (type t) parameter (signal s : out t; value : t; delay : time);
  procedure swap generic (type t) parameter (a, b : inout t);
end package;

package body scalar_utils_pkg is
  function max_of generic (type t; function "<"(a, b : t) return boolean is <>) parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;

  procedure drive_after generic (type t) parameter (signal s : out t; value : t; delay : time) is
  begin
    s <= value after delay;
  end procedure;

  procedure swap generic (type t) parameter (a, b : inout t) is
    variable tmp : t := a;
  begin
    a := b;
    b := tmp;
  end procedure;
end package body;

package item_pkg is
  type item_t is record
    key : natural;
    name : string(1 to 3);
  end record;
  function "<"(a, b : item_t) return boolean;
  function to_string(x : item_t) return string;
  function by_name(a, b : item_t) return boolean;
end package;

package body item_pkg is
  function "<"(a, b : item_t) return boolean is
  begin
    return a.key < b.key;
  end function;

  function to_string(x : item_t) return string is
  begin
    return x.name & "#" & integer'image(x.key);
  end function;

  function by_name(a, b : item_t) return boolean is
  begin
    return a.name < b.name;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.item_pkg.all;

package item_utils is new work.vector_utils_gpkg generic map (t => item_t);

use work.item_pkg.all;

package item_name_utils is new work.vector_utils_gpkg generic map (t => item_t, "<" => by_name);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.scalar_utils_pkg.all;
use work.item_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  package int_utils is new work.vector_utils_gpkg generic map (t => integer, to_string => int_image);

  function is_odd(x : integer) return boolean is
  begin
    return x mod 2 = 1;
  end function;
  function count_odd is new int_utils.count_if generic map (pred => is_odd);
  function max_int is new max_of generic map (t => integer);
  function max_item is new max_of generic map (t => item_t);
  function max_item_name is new max_of generic map (t => item_t, "<" => by_name);
  procedure drive_int is new drive_after generic map (t => integer);
  procedure drive_slv is new drive_after generic map (t => std_logic_vector);
  procedure swap_item is new swap generic map (t => item_t);

  signal n : integer := 0;
  signal v : std_logic_vector(7 downto 0) := (others => '0');
begin
  process
    use work.item_utils.all;
    variable items : work.item_utils.t_vector(1 to 5) := ((4, "dog"), (1, "cat"), (9, "ant"), (2, "eel"), (1, "bee"));
    variable by_nm : work.item_name_utils.t_vector(0 to 4);
    variable ints : int_utils.t_vector(0 to 7) := (5, -3, 8, 8, 0, 13, -7, 2);
    variable a, b : item_t;

    function reversed(x, y : integer) return boolean is
    begin
      return x > y;
    end function;
    package down_utils is new work.vector_utils_gpkg generic map (t => integer, "<" => reversed,
                                                                   to_string => int_image);
    variable down : down_utils.t_vector(1 to 4) := (3, 9, -1, 4);
  begin
    report "items " & join(items);
    sort(items);
    report "by key " & join(items, " ");
    for i in items'range loop
      by_nm(i - 1) := items(i);
    end loop;
    work.item_name_utils.sort(by_nm);
    report "by name " & work.item_name_utils.join(by_nm(1 to 3), "; ") & " ["
      & work.item_name_utils.join(by_nm(1 to 0)) & "]";
    int_utils.sort(ints);
    report "ints " & int_utils.join(ints) & " odd " & integer'image(count_odd(ints));
    down_utils.sort(down);
    report "down " & down_utils.join(down, sep => ">");
    report "max " & integer'image(max_int(-4, -9)) & " " & to_string(max_item((3, "zzz"), (5, "aaa"))) & " "
      & to_string(max_item_name((3, "zzz"), (5, "aaa")));
    a := items(1);
    b := items(5);
    swap_item(a, b);
    report "swapped " & to_string(a) & " " & to_string(b);
    drive_int(n, 42, 3 ns);
    drive_slv(v, x"5A", 2 ns);
    wait for 2 ns;
    report "at 2 ns n " & integer'image(n) & " v " & to_hstring(v);
    wait for 1 ns;
    report "at 3 ns n " & integer'image(n) & " v " & to_hstring(v);
    wait;
  end process;
end architecture;
