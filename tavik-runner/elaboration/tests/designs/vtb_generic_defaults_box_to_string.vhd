-- A generic reporting package whose to_string and "<" default to the ones visible where it is
-- instantiated (is <>): instances for numeric_std and std_logic vectors, integers, times, reals,
-- characters and a local enumeration type pick the predefined and library overloads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package show_pkg is
  generic (type t; function to_string(x : t) return string is <>; function "<"(a, b : t) return boolean is <>);
  procedure show(name : string; a, b : t);
end package;
package body show_pkg is
  procedure show(name : string; a, b : t) is
  begin
    if a < b then
      report name & ": " & to_string(a) & " < " & to_string(b);
    else
      report name & ": " & to_string(a) & " >= " & to_string(b);
    end if;
  end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  package show_u is new work.show_pkg generic map (t => unsigned);
  package show_slv is new work.show_pkg generic map (t => std_logic_vector);
  package show_int is new work.show_pkg generic map (t => integer);
  package show_time is new work.show_pkg generic map (t => time);
  package show_real is new work.show_pkg generic map (t => real);
  package show_char is new work.show_pkg generic map (t => character);
  type color is (red, green, blue);
  package show_color is new work.show_pkg generic map (t => color);
begin
  process
  begin
    show_u.show("unsigned", "0111", "1000");
    show_slv.show("slv", "0111", "1000");
    show_int.show("int", 5, -3);
    show_time.show("time", 1 ns, 999 ps);
    show_real.show("real", 0.5, 0.25);
    show_char.show("char", 'a', 'b');
    show_color.show("color", blue, green);
    wait;
  end process;
end architecture;
