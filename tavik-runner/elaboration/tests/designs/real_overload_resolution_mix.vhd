-- Overloading as shared packages use it: enumeration literals shared by two types and resolved by
-- context, a user "=" that hides the predefined one in the type's own package, operators overloaded on
-- records, functions that differ only in their result type, selective use clauses, aliases of
-- packages and of overloaded subprograms with signatures, and procedures overloaded on their parameter count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package colors_pkg is
  type color_t is (red, green, blue);
  type light_t is (red, yellow, green);
  function next_of(c : color_t) return color_t;
  function next_of(l : light_t) return light_t;
  function name(c : color_t) return string;
  function name(l : light_t) return string;
end package;

package body colors_pkg is
  function next_of(c : color_t) return color_t is
  begin
    if c = color_t'high then return color_t'low; end if;
    return color_t'succ(c);
  end function;
  function next_of(l : light_t) return light_t is
  begin
    case l is
      when red => return green;
      when green => return yellow;
      when yellow => return red;
    end case;
  end function;
  function name(c : color_t) return string is begin return "color " & color_t'image(c); end function;
  function name(l : light_t) return string is begin return "light " & light_t'image(l); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package complex_pkg is
  type cint is record
    re, im : integer;
  end record;
  function "+"(a, b : cint) return cint;
  function "*"(a, b : cint) return cint;
  function "*"(a : integer; b : cint) return cint;
  function "="(a, b : cint) return boolean;
  function "abs"(a : cint) return natural;
  function convert(a : cint) return integer;
  function convert(a : cint) return string;
  function convert(a : cint) return unsigned;
end package;

package body complex_pkg is
  function "+"(a, b : cint) return cint is begin return (a.re + b.re, a.im + b.im); end function;
  function "*"(a, b : cint) return cint is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;
  function "*"(a : integer; b : cint) return cint is begin return (a * b.re, a * b.im); end function;
  function "="(a, b : cint) return boolean is
  begin
    return abs (a.re - b.re) + abs (a.im - b.im) = 0 or (a.re = b.im and a.im = b.re);
  end function;
  function "abs"(a : cint) return natural is begin return abs a.re + abs a.im; end function;
  function convert(a : cint) return integer is begin return a.re; end function;
  function convert(a : cint) return string is
  begin
    return "(" & integer'image(a.re) & "," & integer'image(a.im) & ")";
  end function;
  function convert(a : cint) return unsigned is
  begin
    return to_unsigned(abs a.re, 4) & to_unsigned(abs a.im, 4);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.colors_pkg.all;
use work.complex_pkg."+";
use work.complex_pkg."*";
use work.complex_pkg."=";
use work.complex_pkg."abs";
use work.complex_pkg.cint;

entity tb is
end entity;

architecture test of tb is
  alias cx is work.complex_pkg;
  alias image_of is cx.convert [cint return string];
  alias light_name is name [light_t return string];

  procedure bump(variable n : inout integer) is begin n := n + 1; end procedure;
  procedure bump_signal(signal s : inout integer; by : natural := 10) is begin s <= s + by; end procedure;
  procedure bump(variable n : inout integer; by : integer) is begin n := n + by; end procedure;

  signal counter : integer := 0;
begin
  process
    variable c : color_t := red;
    variable l : light_t := red;
    variable a, b : cint;
    variable n : integer := 0;
    variable u : unsigned(7 downto 0);
    variable s : string(1 to 6);
  begin
    c := next_of(c);
    l := next_of(l);
    report name(c) & ", " & name(l) & ", " & name(color_t'(green)) & ", " & light_name(yellow);
    report "literal by context: " & color_t'image(blue) & " " & light_t'image(light_t'pred(green))
      & " " & boolean'image(c = green) & " " & boolean'image(l = green);
    a := (3, -4);
    b := (-4, 3);
    report "sum " & image_of(a + b) & " product " & image_of(a * b) & " scaled " & image_of(2 * a)
      & " abs " & integer'image(abs a) & " equal " & boolean'image(a = b) & " " & boolean'image(a = (3, 5));
    n := cx.convert(a);
    u := cx.convert(a);
    s := cx.convert(b);
    report "convert " & integer'image(n) & " " & to_hstring(u) & " " & s;
    bump(n);
    bump(n, 5);
    bump_signal(counter);
    wait for 0 ns;
    report "bumped " & integer'image(n) & " signal " & integer'image(counter);
    wait;
  end process;
end architecture;
