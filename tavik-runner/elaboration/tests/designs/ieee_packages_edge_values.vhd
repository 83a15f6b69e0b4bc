-- Values at the edges of the IEEE packages: denormal reals and floats, formats of TO_STRING, fixed-point
-- rounding and saturation, matching operators, textio reads of several types from one line, math_real.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;
use std.textio.all;
entity tb is end;
architecture a of tb is
  type color is (Red, GREEN, blue, \Ext\);
begin
process
  variable l : line; variable r : real; variable g : boolean; variable t : time; variable c : color;
  variable f : float64; variable f32 : float32; variable s : sfixed(3 downto -3); variable slv : std_logic_vector(7 downto 0);
  variable st : string(1 to 5); variable ch : character; variable i : integer;
begin
  r := 1.0e-300 / 1.0e10; report "a1 " & real'image(r) & " " & to_string(r, "%+.3e") & " " & to_string(r, "% f") & to_string(-r, "%g");
  f := to_float(r, f); report "a2 " & to_string(f) & " " & valid_fpstate'image(classfp(f)) & " " & real'image(to_real(f));
  f32 := to_float(1.0e-40, 8, 23); report "a3 " & to_string(f32) & " " & valid_fpstate'image(classfp(f32)) & " " & real'image(to_real(f32));
  f32 := to_float(3.5e38, 8, 23); report "a4 " & to_string(f32) & " " & valid_fpstate'image(classfp(f32));
  f := to_float(2.0, 11, 52) / to_float(3.0, 11, 52); report "a5 " & real'image(to_real(f)) & " " & to_hstring(to_slv(f));
  report "a6 " & color'image(color'value(" green ")) & color'image(color'value("RED"));
  r := -1.0/3.0; report "a7 " & to_string(r, "%12.4E") & "|" & to_string(r * 3.0e20, 3); r := 0.125; report "a7b " & to_string(r, 2) & "|" & to_string(r * 20.0, 0);
  s := to_sfixed(2.7, 3, -3, fixed_saturate, fixed_round); report "a8 " & to_string(s) & " " & to_string(to_sfixed(100, 3, -3)) & " " & to_string(to_sfixed(-100, 3, -3, fixed_wrap, fixed_truncate));
  s := to_sfixed(-2.0625, s); report "a9 " & to_string(s) & " " & to_string(to_sfixed(-2.0625, 3, -3, fixed_saturate, fixed_truncate));
  slv := "1X0Z01HL"; report "b1 " & to_string(to_x01(slv)) & to_string(to_ux01(slv)) & to_string(to_x01z(slv)) & to_string(to_bitvector(slv, '1')) & boolean'image(is_x(slv));
  report "b2 " & std_ulogic'image("1-0" ?= std_logic_vector'("110")) & std_ulogic'image('1' ?< 'H') & std_ulogic'image('L' ?<= '0') & std_ulogic'image('W' ?> '1');
  l := new string'("  12 ns 1.5e3 TRUE x abcde 16#F#"); read(l, t, g); report "b3 " & time'image(t) & boolean'image(g);
  read(l, r, g); report "b4 " & real'image(r) & boolean'image(g); read(l, g); report "b5 " & boolean'image(g);
  read(l, ch); read(l, ch); report "b6 " & character'image(ch); read(l, st, g); report "b7 " & st & boolean'image(g);
  read(l, i, g); report "b8 " & integer'image(i) & boolean'image(g) & "[" & l.all & "]";
  l := new string'("1.5 min"); read(l, t, g); report "b9 " & time'image(t) & boolean'image(g);
  l := new string'("1111_0000"); read(l, slv, g); report "c1 " & to_string(slv) & boolean'image(g);
  l := new string'("F_0"); hread(l, slv, g); report "c2 " & to_string(slv) & boolean'image(g);
  l := new string'("377"); oread(l, slv, g); report "c3 " & to_string(slv) & boolean'image(g);
  l := new string'("477"); oread(l, slv, g); report "c4 " & to_string(slv) & boolean'image(g);
  report "c5 " & real'image(math_pi) & " " & to_string(r, "%g");
  report "c6 " & real'image(round(0.49999999999999994)) & real'image(round(-4.5)) & real'image(trunc(-4.9e15)) & real'image(floor(-0.0)) & real'image(ceil(-0.3));
  report "c7 " & real'image(sqrt(2.0)) & real'image(exp(1.0)) & real'image(log(10.0)) & real'image(sin(math_pi)) & real'image(cos(1.0e10));
  report "c8 " & real'image(arctan(-1.0, -1.0)) & real'image(arctan(0.0, -1.0)) & real'image(arctan(-0.0, -1.0)) & real'image(arccosh(1.0));
  report "c9 " & real'image(2.0 ** 0.5) & real'image(0.0 ** 2.0) & real'image(10.0 ** (-2)) & real'image(log2(8.0)) & real'image(log10(1000.0)) & real'image(cbrt(-27.0));
  wait;
end process;
end;
