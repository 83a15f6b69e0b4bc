-- A bench of fixed-point arithmetic: sfixed and ufixed sums, products, quotients, resize with rounding
-- and saturation, conversions to and from real and integer, and their text forms.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : sfixed(3 downto -4) := to_sfixed(2.75, 3, -4);
    variable b : sfixed(3 downto -4) := to_sfixed(-1.3125, 3, -4);
    variable u : ufixed(3 downto -3) := to_ufixed(5.625, 3, -3);
    variable v : ufixed(1 downto -2) := to_ufixed(1.5, 1, -2);
    variable acc : sfixed(7 downto -8);
    variable narrow : sfixed(2 downto -2);
    variable q : ufixed(4 downto -5);
  begin
    report "a = " & to_string(a) & " = " & real'image(to_real(a));
    report "b = " & to_string(b) & " = " & real'image(to_real(b));
    report "a + b = " & to_string(a + b) & " = " & real'image(to_real(a + b));
    report "a - b = " & to_string(a - b) & " = " & real'image(to_real(a - b));
    report "a * b = " & to_string(a * b) & " = " & real'image(to_real(a * b));
    report "a / b = " & to_string(a / b);
    report "abs b = " & to_string(abs b);
    report "-a = " & to_string(-a);
    report "u = " & to_string(u) & " hex " & to_hstring(u) & " oct " & to_ostring(u);
    report "u + v = " & to_string(u + v) & " = " & real'image(to_real(u + v));
    report "u * v = " & to_string(u * v) & " = " & real'image(to_real(u * v));
    report "u / v = " & to_string(u / v);
    report "u - v = " & to_string(u - v);
    acc := resize(a * b, acc'high, acc'low);
    report "acc = " & to_string(acc) & " = " & real'image(to_real(acc));
    narrow := resize(a, narrow'high, narrow'low);
    report "resize(a, 2, -2) = " & to_string(narrow) & " = " & real'image(to_real(narrow));
    narrow := resize(to_sfixed(5.9, 3, -4), 2, -2);
    report "saturated 5.9 = " & to_string(narrow) & " = " & real'image(to_real(narrow));
    narrow := resize(to_sfixed(5.9, 3, -4), 2, -2, fixed_wrap, fixed_truncate);
    report "wrapped 5.9 = " & to_string(narrow) & " = " & real'image(to_real(narrow));
    narrow := resize(to_sfixed(-1.1875, 3, -4), 2, -2);
    report "rounded -1.1875 = " & to_string(narrow) & " = " & real'image(to_real(narrow));
    narrow := resize(to_sfixed(-1.1875, 3, -4), 2, -2, fixed_saturate, fixed_truncate);
    report "truncated -1.1875 = " & to_string(narrow) & " = " & real'image(to_real(narrow));
    report "to_integer(a) = " & integer'image(to_integer(a));
    report "to_integer(b) = " & integer'image(to_integer(b));
    report "to_sfixed(-3, 3, -2) = " & to_string(to_sfixed(-3, 3, -2));
    report "to_ufixed(6, 3, 0) = " & to_string(to_ufixed(6, 3, 0));
    q := to_ufixed(0.1, q'high, q'low);
    report "0.1 = " & to_string(q) & " = " & real'image(to_real(q));
    report "a > b " & boolean'image(a > b) & ", a = 2.75 " & boolean'image(a = to_sfixed(2.75, a));
    report "signed of a = " & to_string(to_signed(a, 8));
    report "slv of b = " & to_string(to_slv(b));
    report "sfixed of slv = " & to_string(to_sfixed(std_logic_vector'("11110110"), 3, -4));
    report "from string = " & to_string(sfixed'(from_string("0110.1010", 3, -4)));
    report "a'high " & integer'image(a'high) & " a'low " & integer'image(a'low);
    wait;
  end process;
end architecture sim;
