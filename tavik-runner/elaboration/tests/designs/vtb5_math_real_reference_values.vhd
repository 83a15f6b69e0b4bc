-- A DSP reference model's arithmetic checked against known values: math_real sqrt, exp, log, log2,
-- log10, sin, cos, tan, arctan of two arguments, sinh, cosh, ceil, floor, round, trunc, "mod",
-- sign and "**" of reals, each printed with real'image so a change in the last digit shows.
library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable x : real;
  begin
    report "sqrt(2) " & real'image(sqrt(2.0)) & " exp(1) " & real'image(exp(1.0)) & " log(10) " &
      real'image(log(10.0)) & " log2(1024) " & real'image(log2(1024.0)) & " log10(0.001) " &
      real'image(log10(0.001)) & " log(8, base 2) " & real'image(log(8.0, 2.0));
    report "sin(pi/6) " & real'image(sin(math_pi / 6.0)) & " cos(pi/3) " & real'image(cos(math_pi / 3.0)) &
      " tan(pi/4) " & real'image(tan(math_pi / 4.0)) & " arctan(1,-1) " & real'image(arctan(1.0, -1.0)) &
      " arcsin(1) " & real'image(arcsin(1.0));
    report "sinh(1) " & real'image(sinh(1.0)) & " cosh(1) " & real'image(cosh(1.0)) & " tanh(0.5) " &
      real'image(tanh(0.5)) & " arccosh(2) " & real'image(arccosh(2.0));
    report "ceil(-1.5) " & real'image(ceil(-1.5)) & " floor(-1.5) " & real'image(floor(-1.5)) & " round(2.5) " &
      real'image(round(2.5)) & " round(-2.5) " & real'image(round(-2.5)) & " trunc(-2.7) " & real'image(trunc(-2.7));
    report "realmod(7.5, 2) " & real'image(7.5 mod 2.0) & " realmod(-7.5, 2) " & real'image(-7.5 mod 2.0) & " sign(-3) " &
      real'image(sign(-3.0)) & " 2**0.5 " & real'image(2.0 ** 0.5) & " 10**-2 " & real'image(10.0 ** (-2)) &
      " cbrt(27) " & real'image(cbrt(27.0));
    report "realmax(3,4) " & real'image(realmax(3.0, 4.0)) & " realmin(3,4) " & real'image(realmin(3.0, 4.0)) &
      " e " & real'image(math_e) & " 1/pi " & real'image(math_1_over_pi);
    x := 0.0;
    for i in 1 to 1000 loop
      x := x + 0.001;
    end loop;
    report "sum of 1000 x 0.001 = " & real'image(x) & " equal 1.0 " & boolean'image(x = 1.0) & " close " &
      boolean'image(abs (x - 1.0) < 1.0e-12);
    report "integer(2.5) " & integer'image(integer(2.5)) & " integer(-2.5) " & integer'image(integer(-2.5)) &
      " integer(3.5) " & integer'image(integer(3.5)) & " integer(0.49999) " & integer'image(integer(0.49999));
    wait;
  end process;
end architecture;
