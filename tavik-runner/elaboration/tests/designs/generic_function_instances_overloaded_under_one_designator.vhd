-- Generic subprograms instantiated several times under one designator (max, clip, swap), told apart
-- by their operand types, an alias of one instance by signature, and instances nested in calls.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_ops is
  function gmax generic (type t; function ">"(a, b : t) return boolean is <>) parameter (a, b : t) return t;
  function gclip generic (type t; LO, HI : t; function "<"(a, b : t) return boolean is <>) parameter (x : t) return t;
  procedure gswap generic (type t) parameter (a, b : inout t);
end package;

package body gen_ops is
  function gmax generic (type t; function ">"(a, b : t) return boolean is <>) parameter (a, b : t) return t is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;
  function gclip generic (type t; LO, HI : t; function "<"(a, b : t) return boolean is <>) parameter (x : t) return t is
  begin
    if x < LO then
      return LO;
    elsif HI < x then
      return HI;
    end if;
    return x;
  end function;
  procedure gswap generic (type t) parameter (a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_ops.all;

package my_ops is
  function max is new gmax generic map (t => integer);
  function max is new gmax generic map (t => real);
  function max is new gmax generic map (t => unsigned);
  function max is new gmax generic map (t => character);
  function clip is new gclip generic map (t => integer, LO => -10, HI => 10);
  function clip is new gclip generic map (t => real, LO => 0.0, HI => 1.0);
  procedure swap is new gswap generic map (t => integer);
  subtype u4 is unsigned(3 downto 0);
  procedure swap is new gswap generic map (t => u4);
  procedure swap is new gswap generic map (t => character);
  alias maximum_i is max [integer, integer return integer];
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.my_ops.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable i, j : integer := 3;
    variable s1 : string(1 to 3) := "abc";
    variable u1 : unsigned(3 downto 0) := "0101";
    variable u2 : unsigned(3 downto 0) := "1100";
    variable r : real;
  begin
    j := 8;
    report "max int " & integer'image(max(i, j)) & " real " & real'image(max(2.5, -1.0))
      & " uns " & to_string(max(u1, u2)) & " chr " & max('q', 'e');
    report "clip " & integer'image(clip(42)) & " " & integer'image(clip(-42)) & " " & integer'image(clip(7))
      & " " & real'image(clip(1.5)) & " " & real'image(clip(-0.5)) & " " & real'image(clip(0.25));
    swap(i, j);
    swap(s1(1), s1(3));
    swap(u1, u2);


    report "swapped " & integer'image(i) & " " & integer'image(j) & " " & s1 & " " & to_string(u1) & " " & to_string(u2);
    report "alias " & integer'image(maximum_i(-4, -9));
    r := max(1.0, 2.0) + real(max(1, 2));
    report "sum " & real'image(r);
    report "nested " & integer'image(max(clip(100), max(3, clip(-3))));
    wait;
  end process;
end architecture;
