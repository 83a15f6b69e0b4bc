-- A reference model's arithmetic checked the way a bench checks its golden model: math_real functions
-- (sqrt, cbrt, exp, log, log2, log10, sin, cos, tan, arctan of one and two arguments, sinh, cosh,
-- arcsin, arccos), rounding (ceil, floor, round of ties, trunc, sign, realmax, realmin, "mod" of reals),
-- integer mod and rem with negative operands, ** with integer and real exponents, and the images of
-- extreme reals and times.
library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  function close(a, b : real) return boolean is
  begin
    return abs (a - b) <= 1.0e-12 * realmax(1.0, abs b);
  end function;
begin
  main : process
    variable x : real := 2.0;
    variable neg : real := -2.5;
    variable tiny : real := 1.0e-300;
    variable k : integer := -7;
  begin
    report "sqrt " & real'image(sqrt(x)) & " cbrt " & real'image(cbrt(27.0)) & " exp " & real'image(exp(1.0)) &
      " log " & real'image(log(10.0)) & " log2 " & real'image(log2(1024.0)) & " log10 " & real'image(log10(0.001));
    report "trig " & boolean'image(close(sin(math_pi / 6.0), 0.5)) & " " & boolean'image(close(cos(math_pi), -1.0)) &
      " " & boolean'image(close(tan(math_pi / 4.0), 1.0)) & " " & boolean'image(close(arctan(1.0), math_pi / 4.0)) &
      " " & boolean'image(close(arctan(-1.0, -1.0), -3.0 * math_pi / 4.0)) & " " &
      boolean'image(close(arcsin(1.0), math_pi_over_2)) & " " & boolean'image(close(arccos(0.0), math_pi_over_2));
    report "hyperbolic " & boolean'image(close(cosh(x) ** 2 - sinh(x) ** 2, 1.0)) & " " &
      boolean'image(close(tanh(0.0), 0.0));
    report "rounding ceil " & real'image(ceil(neg)) & " floor " & real'image(floor(neg)) & " round " &
      real'image(round(neg)) & " " & real'image(round(2.5)) & " " & real'image(round(0.49999)) & " trunc " &
      real'image(trunc(neg)) & " sign " & real'image(sign(neg)) & " " & real'image(sign(0.0));
    report "mod real " & real'image(5.5 mod 2.0) & " " & real'image(neg mod 2.0) & " realmin " &
      real'image(realmin(neg, x));
    report "integer mod/rem: " & integer'image(k mod 3) & " " & integer'image(k rem 3) & " " &
      integer'image(7 mod (-3)) & " " & integer'image(7 rem (-3)) & " " & integer'image(k / 2) & " " &
      integer'image((-k) / (-2));
    report "powers " & integer'image(2 ** 10) & " " & integer'image((-3) ** 3) & " " & integer'image(5 ** 0) & " " &
      real'image(2.0 ** (-2)) & " " & real'image(x ** 0.5) & " " & real'image(10.0 ** 3);
    report "images " & real'image(tiny) & " " & real'image(-tiny * 1.0e-10) & " " & real'image(1.0e308 * 1.5) &
      " " & real'image(real'high) & " " & real'image(real'low) & " " & real'image(0.1 + 0.2) & " " &
      real'image(1.0 / 3.0) & " " & real'image(100.0) & " " & real'image(123456789.0);
    report "times " & time'image(time'high) & " " & time'image(time'low) & " " & time'image(-1 ns) & " " &
      to_string(time'high, sec) & " " & to_string(-1500 ps, ns) & " " & to_string(1 fs, ns);
    report "conversions " & integer'image(integer(2.5)) & " " & integer'image(integer(-2.5)) & " " &
      integer'image(integer(3.49)) & " " & real'image(real(integer'high)) & " " & integer'image(integer(1.0e9));
    wait;
  end process;
end architecture;
