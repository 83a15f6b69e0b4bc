-- Generic subprograms, generic packages with formal packages and subprogram generics.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sort_pkg is
  generic (
    type element_t;
    function less (a, b : element_t) return boolean is <>
  );
  type array_t is array (natural range <>) of element_t;
  procedure sort (variable v : inout array_t);
  function is_sorted (v : array_t) return boolean;
end package;

package body sort_pkg is
  procedure sort (variable v : inout array_t) is
    variable t : element_t;
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        exit when not less(v(j), v(j - 1));
        t := v(j);
        v(j) := v(j - 1);
        v(j - 1) := t;
      end loop;
    end loop;
  end procedure;

  function is_sorted (v : array_t) return boolean is
  begin
    for i in v'low + 1 to v'high loop
      if less(v(i), v(i - 1)) then
        return false;
      end if;
    end loop;
    return true;
  end function;
end package body;

package int_sort_pkg is new work.sort_pkg generic map (element_t => integer, less => "<");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package unsigned_sort_support is
  subtype byte_t is unsigned(7 downto 0);
  function greater (a, b : byte_t) return boolean;
end package;

package body unsigned_sort_support is
  function greater (a, b : byte_t) return boolean is
  begin
    return a > b;
  end function;
end package body;

library ieee;
use ieee.numeric_std.all;
use work.unsigned_sort_support.all;
package desc_sort_pkg is new work.sort_pkg
  generic map (element_t => byte_t, less => greater);

package stats_pkg is
  generic (
    package sorter is new work.sort_pkg generic map (<>)
  );
  alias element_t is sorter.element_t;
  alias array_t is sorter.array_t;
  function median (v : array_t) return element_t;
end package;

package body stats_pkg is
  function median (v : array_t) return element_t is
    variable c : array_t(v'range) := v;
  begin
    sorter.sort(c);
    return c(c'low + c'length / 2);
  end function;
end package body;

package int_stats_pkg is new work.stats_pkg
  generic map (sorter => work.int_sort_pkg);

library ieee;
use ieee.std_logic_1164.all;

package swap_pkg is
  procedure swap
    generic (type t)
    parameter (variable a, b : inout t);

  function pick
    generic (type t)
    parameter (cond : boolean; a, b : t) return t;
end package;

package body swap_pkg is
  procedure swap
    generic (type t)
    parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;

  function pick
    generic (type t)
    parameter (cond : boolean; a, b : t) return t is
  begin
    if cond then
      return a;
    end if;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.swap_pkg.all;
use work.unsigned_sort_support.all;

entity sort_user is
end entity;

architecture sim of sort_user is
  procedure swap_int is new swap generic map (t => integer);
  procedure swap_sl is new swap generic map (t => std_logic);
  function pick_int is new pick generic map (t => integer);
  function pick_slv is new pick generic map (t => std_logic_vector(1 downto 0));
begin
  process
    variable v : work.int_sort_pkg.array_t(0 to 5) := (5, 3, 9, 1, 7, 2);
    variable u : work.desc_sort_pkg.array_t(1 to 3) := (x"01", x"ff", x"10");
    variable a, b : integer;
    variable x, y : std_logic;
  begin
    work.int_sort_pkg.sort(v);
    assert work.int_sort_pkg.is_sorted(v);
    work.desc_sort_pkg.sort(u);
    assert u(1) = x"ff";
    assert work.int_stats_pkg.median((4, 1, 3)) = 3;
    a := 1;
    b := 2;
    swap_int(a, b);
    assert a = 2 and b = 1;
    x := '0';
    y := '1';
    swap_sl(x, y);
    assert pick_int(a > b, a, b) = 2;
    assert pick_slv(false, "01", "10") = "10";
    wait;
  end process;
end architecture;
