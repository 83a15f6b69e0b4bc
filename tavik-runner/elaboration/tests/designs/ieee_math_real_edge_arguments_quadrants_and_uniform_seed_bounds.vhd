library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  function img(x : real) return string is
  begin
    return integer'image(integer(x * 1.0e6));
  end function;
begin
  process
    variable s1 : positive := 1;
    variable s2 : positive := 1;
    variable x : real;
    variable total : real := 0.0;
  begin
    report "sqrt " & img(sqrt(0.0)) & " " & img(sqrt(1.0)) & " " & img(sqrt(2.0)) & " " & img(sqrt(1.0e-300) * 1.0e150);
    report "log " & img(log(1.0)) & " " & img(log(MATH_E)) & " " & img(log2(1.0)) & " " & img(log10(1.0)) & " "
      & img(log(8.0, 2.0)) & " " & img(log2(1024.0)) & " " & img(log10(1000.0));
    report "exp " & img(exp(0.0)) & " " & img(exp(1.0)) & " " & img(exp(-1.0)) & " " & img(1.0 ** 7.5) & " "
      & img(2.0 ** (-1.0)) & " " & img(0.0 ** 2.0) & " " & img(2 ** 0.5);
    report "arctan quadrants " & img(arctan(1.0, 1.0)) & " " & img(arctan(1.0, -1.0)) & " "
      & img(arctan(-1.0, -1.0)) & " " & img(arctan(-1.0, 1.0)) & " " & img(arctan(0.0, 1.0)) & " "
      & img(arctan(0.0, -1.0)) & " " & img(arctan(1.0, 0.0)) & " " & img(arctan(-1.0, 0.0));
    report "arctan " & img(arctan(0.0)) & " " & img(arctan(1.0)) & " " & img(arctan(-1.0e10));
    report "trig " & img(sin(0.0)) & " " & img(sin(MATH_PI_OVER_2)) & " " & img(cos(MATH_PI)) & " "
      & img(tan(MATH_PI_OVER_4)) & " " & img(sin(-MATH_PI / 6.0)) & " " & img(cos(100.0)) & " " & img(sin(1.0e6));
    report "inverse " & img(arcsin(1.0)) & " " & img(arccos(-1.0)) & " " & img(arcsin(0.0)) & " " & img(arccos(1.0));
    report "hyperbolic " & img(sinh(0.0)) & " " & img(cosh(0.0)) & " " & img(tanh(1.0)) & " " & img(arcsinh(1.0))
      & " " & img(arccosh(1.0)) & " " & img(arctanh(0.5));
    report "rounding " & img(ceil(-0.5)) & " " & img(floor(-0.5)) & " " & img(round(2.5)) & " " & img(round(-2.5))
      & " " & img(trunc(-1.7)) & " " & img(realmax(1.0, -1.0)) & " " & img(realmin(1.0, -1.0)) & " "
      & img(sign(-3.0)) & " " & img(sign(0.0)) & " " & img(5.5 mod 2.0) & " " & img((-5.5) mod 2.0) & " "
      & img(cbrt(27.0)) & " " & img(cbrt(-8.0));
    report "rounding large " & img(ceil(1.0e3 + 0.5)) & " " & img(floor(-1.0e3 - 0.5)) & " " & img(round(1234.5));
    for i in 1 to 1000 loop
      uniform(s1, s2, x);
      assert x > 0.0 and x < 1.0 report "uniform out of range" severity failure;
      total := total + x;
    end loop;
    report "uniform from 1, 1: " & integer'image(s1) & " " & integer'image(s2) & " " & img(total / 1000.0);
    s1 := 2147483562;
    s2 := 2147483398;
    total := 0.0;
    for i in 1 to 1000 loop
      uniform(s1, s2, x);
      total := total + x;
    end loop;
    report "uniform from the bounds: " & integer'image(s1) & " " & integer'image(s2) & " " & img(total / 1000.0);
    wait;
  end process;
end architecture;
