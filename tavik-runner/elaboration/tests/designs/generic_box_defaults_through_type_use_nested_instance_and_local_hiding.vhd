-- Box defaults of interface subprograms: predefined operations made visible by a use of the type
-- alone, explicit ones by use of their names, an inner instance that takes the outer generics, and a
-- local "<" in a process that hides the predefined one for an instance declared there.
package types_pkg is
  type color_t is (RED, GREEN, BLUE, WHITE);
  type pt_t is record
    x, y : integer;
  end record;
  function "<"(a, b : pt_t) return boolean;
  function to_string(p : pt_t) return string;
end package;
package body types_pkg is
  function "<"(a, b : pt_t) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
  function to_string(p : pt_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
end package body;

package minmax_pkg is
  generic (
    type t;
    function "<"(a, b : t) return boolean is <>;
    function to_string(x : t) return string is <>
  );
  type arr_t is array (natural range <>) of t;
  function min_of(v : arr_t) return t;
  function describe(v : arr_t) return string;
end package;
package body minmax_pkg is
  function min_of(v : arr_t) return t is
    variable m : t := v(v'low);
  begin
    for i in v'range loop
      if v(i) < m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;
  function describe(v : arr_t) return string is
  begin
    return "min of " & integer'image(v'length) & " is " & to_string(min_of(v));
  end function;
end package body;

-- a generic package over a generic type whose inner instance takes the outer's subprograms by <>
package ranked_pkg is
  generic (
    type item_t;
    function "<"(a, b : item_t) return boolean is <>;
    function to_string(x : item_t) return string is <>
  );
  package mm is new work.minmax_pkg generic map (t => item_t);
  function best(a, b, c : item_t) return string;
end package;
package body ranked_pkg is
  function best(a, b, c : item_t) return string is
  begin
    return mm.describe((a, b, c));
  end function;
end package body;

use work.types_pkg.color_t;
package color_mm is new work.minmax_pkg generic map (t => color_t);

use work.types_pkg.pt_t;
use work.types_pkg."<";
use work.types_pkg.to_string;
package pt_rank is new work.ranked_pkg generic map (item_t => pt_t);

entity tb is
end entity;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
architecture sim of tb is
  package int_rank is new work.ranked_pkg generic map (item_t => integer);
  package sl_mm is new work.minmax_pkg generic map (t => std_ulogic);
begin
  process
    function "<"(a, b : integer) return boolean is
    begin
      return a > b;  -- reversed order, local to this process
    end function;
    package rev_rank is new work.ranked_pkg generic map (item_t => integer);
  begin
    report work.color_mm.describe((BLUE, WHITE, GREEN, BLUE));
    report work.pt_rank.best((3, 4), (-1, 2), (0, -5));
    report int_rank.best(5, -2, 9);
    report rev_rank.best(5, -2, 9);
    report sl_mm.describe(('Z', 'H', 'X', '1'));
    wait;
  end process;
end architecture;
