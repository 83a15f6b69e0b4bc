-- Instances of generic subprograms declared in a package: a maximum with a generic "<", a swap of a
-- constrained vector, and a recursive repeat.
library ieee;
use ieee.std_logic_1164.all;
package generic_subs is
  function max_of generic (type t; function "<" (a, b : t) return boolean)
    parameter (a, b : t) return t;
  procedure swap generic (type t) parameter (variable a, b : inout t);
  function repeat generic (type t; function image (v : t) return string)
    parameter (v : t; n : natural) return string;
end package;
package body generic_subs is
  function max_of generic (type t; function "<" (a, b : t) return boolean)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;
  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable c : t;
  begin
    c := a;
    a := b;
    b := c;
  end procedure;
  function repeat generic (type t; function image (v : t) return string)
    parameter (v : t; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return image(v) & repeat(v, n - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.generic_subs.all;
entity tb is end;
architecture sim of tb is
  function max_int is new max_of generic map (t => integer, "<" => "<");
  function max_uns is new max_of generic map (t => unsigned, "<" => "<");
  function min_real is new max_of generic map (t => real, "<" => ">");
  procedure swap_int is new swap generic map (t => integer);
  procedure swap_slv is new swap generic map (t => std_logic_vector(3 downto 0));
  function int_img (i : integer) return string is
  begin
    return integer'image(i) & ";";
  end function;
  function repeat_int is new repeat generic map (t => integer, image => int_img);
  function repeat_char is new repeat generic map (t => character, image => character'image);
begin
  process
    variable x : integer := 3;
    variable y : integer := -4;
    variable s1 : std_logic_vector(3 downto 0) := "1100";
    variable s2 : std_logic_vector(3 downto 0) := "0011";
  begin
    report "max_int " & integer'image(max_int(x, y)) & " " & integer'image(max_int(-10, -2));
    report "max_uns " & to_string(max_uns(unsigned'("0110"), unsigned'("1001")));
    report "min_real " & real'image(min_real(2.5, -0.5));
    swap_int(x, y);
    swap_slv(s1, s2);
    report "swapped " & integer'image(x) & " " & integer'image(y) & " " & to_string(s1) & " " & to_string(s2);
    report "repeat " & repeat_int(7, 3) & " [" & repeat_int(1, 0) & "] " & repeat_char('q', 2);
    wait;
  end process;
end;
