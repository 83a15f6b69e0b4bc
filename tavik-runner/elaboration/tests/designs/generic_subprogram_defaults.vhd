-- Generic subprograms of a generic package: defaults chosen by `is <>` at each
-- instantiation, and predefined operations given as actuals.
package checker_pkg is
  generic (
    type item_t;
    function to_string(x : item_t) return string is <>;
    function "="(a, b : item_t) return boolean is <>;
    function "<"(a, b : item_t) return boolean);
  procedure expect(name : string; got, want : item_t);
  function in_order(a, b, c : item_t) return boolean;
end package;

package body checker_pkg is
  procedure expect(name : string; got, want : item_t) is
  begin
    if got = want then
      report name & ": " & to_string(got) & " as expected";
    else
      report name & ": got " & to_string(got) & ", want " & to_string(want) severity error;
    end if;
  end procedure;

  function in_order(a, b, c : item_t) return boolean is
  begin
    return a < b and b < c;
  end function;
end package body;

package int_checker is new work.checker_pkg generic map (item_t => integer, "<" => "<");

library ieee;
use ieee.std_logic_1164.all;
package slv_checker is new work.checker_pkg
  generic map (item_t => std_logic_vector, "<" => "<");

package point_pkg is
  type point is record
    x, y : integer;
  end record;
  function to_string(p : point) return string;
  function "="(a, b : point) return boolean;
  function closer(a, b : point) return boolean;
end package;

package body point_pkg is
  function to_string(p : point) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;

  -- Points compare by their distance from the origin only.
  function "="(a, b : point) return boolean is
  begin
    return a.x * a.x + a.y * a.y = b.x * b.x + b.y * b.y;
  end function;

  function closer(a, b : point) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
end package body;

use work.point_pkg.all;
package point_checker is new work.checker_pkg generic map (item_t => point, "<" => closer);

package state_pkg is
  type state_t is (idle, busy, done);
  package state_checker is new work.checker_pkg
    generic map (item_t => state_t, to_string => to_string, "=" => "=", "<" => "<");
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.point_pkg.all;
use work.state_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    work.int_checker.expect("count", 3 + 4, 7);
    work.int_checker.expect("count", 3 * 4, 7);
    report "ints in order: " & boolean'image(work.int_checker.in_order(1, 2, 3));
    work.slv_checker.expect("bus", "01Z", "01Z");
    work.slv_checker.expect("bus", "0101", "0110");
    report "vectors in order: " & boolean'image(work.slv_checker.in_order("001", "010", "100"));
    work.point_checker.expect("point", (3, 4), (0, 5));
    work.point_checker.expect("point", (1, 1), (0, 5));
    report "points in order: " & boolean'image(work.point_checker.in_order((0, 1), (2, 2), (1, 0)));
    state_checker.expect("state", busy, busy);
    state_checker.expect("state", idle, done);
    report "states in order: " & boolean'image(state_checker.in_order(idle, busy, done));
    wait;
  end process;
end architecture;
