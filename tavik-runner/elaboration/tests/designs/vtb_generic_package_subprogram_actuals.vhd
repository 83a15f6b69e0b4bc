-- A statistics package generic in its element type and in the subprograms that combine elements,
-- instantiated inside an architecture, inside a process and in a library for integers, reals and
-- unsigned vectors; a generic package with a package generic builds a report on top of one of them.
library ieee;
use ieee.numeric_std.all;

package stats_pkg is
  generic (
    type t;
    zero : t;
    function add(a, b : t) return t;
    function "<"(a, b : t) return boolean is <>;
    function image(x : t) return string
  );
  type t_array is array (natural range <>) of t;
  function sum(v : t_array) return t;
  function largest(v : t_array) return t;
  function describe(v : t_array) return string;
end package;

package body stats_pkg is
  function sum(v : t_array) return t is
    variable s : t := zero;
  begin
    for i in v'range loop
      s := add(s, v(i));
    end loop;
    return s;
  end function;
  function largest(v : t_array) return t is
    variable m : t := v(v'left);
  begin
    for i in v'range loop
      if m < v(i) then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;
  function describe(v : t_array) return string is
  begin
    return "n=" & integer'image(v'length) & " sum=" & image(sum(v)) & " max=" & image(largest(v));
  end function;
end package body;

package report_pkg is
  generic (package stats is new work.stats_pkg generic map (<>));
  procedure show(title : string; v : stats.t_array);
end package;

package body report_pkg is
  procedure show(title : string; v : stats.t_array) is
  begin
    report title & ": " & stats.describe(v);
  end procedure;
end package body;

package int_math is
  function plus(a, b : integer) return integer;
  function img(x : integer) return string;
end package;

package body int_math is
  function plus(a, b : integer) return integer is
  begin
    return a + b;
  end function;
  function img(x : integer) return string is
  begin
    return integer'image(x);
  end function;
end package body;

use work.int_math.all;
package int_stats is new work.stats_pkg generic map (t => integer, zero => 0, add => plus, image => img);

package int_report is new work.report_pkg generic map (stats => work.int_stats);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function addr(a, b : real) return real is
  begin
    return a + b;
  end function;
  function rimg(x : real) return string is
  begin
    return real'image(x);
  end function;
  package real_stats is new work.stats_pkg generic map (t => real, zero => 0.0, add => addr, image => rimg);
  package real_report is new work.report_pkg generic map (stats => real_stats);
  constant readings : real_stats.t_array := (1.5, -0.25, 8.0, 2.75);
begin
  process
    subtype byte is unsigned(7 downto 0);
    function addu(a, b : byte) return byte is
    begin
      return a + b;
    end function;
    function uimg(x : byte) return string is
    begin
      return "0x" & to_hstring(x);
    end function;
    package byte_stats is new work.stats_pkg generic map (t => byte, zero => x"00", add => addu, image => uimg);
    variable bytes : byte_stats.t_array(0 to 3) := (x"F0", x"20", x"7F", x"05");
    variable ints : work.int_stats.t_array(1 to 5) := (3, -8, 14, 0, 6);
  begin
    work.int_report.show("ints", ints);
    real_report.show("reals", readings);
    report "bytes: " & byte_stats.describe(bytes) & " (the sum wraps)";
    report "slice: " & work.int_stats.describe(ints(2 to 3));
    -- An empty array has no largest element: the run ends with an index error.
    report "empty: " & work.int_stats.describe(ints(1 to 0));
    wait;
  end process;
end architecture;
