library ieee;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable r : real;
    variable s1 : positive := 1;
    variable s2 : positive := 1;
  begin
    report "sqrt(-1) " & real'image(sqrt(-1.0));
    report "log(0) " & real'image(log(0.0));
    report "log(-1) " & real'image(log(-1.0));
    report "log2(0) " & real'image(log2(0.0)) & " log10(-2) " & real'image(log10(-2.0));
    report "log(8, 1) " & real'image(log(8.0, 1.0)) & " log(8,-2) " & real'image(log(8.0, -2.0));
    report "arcsin(2) " & real'image(arcsin(2.0)) & " arccos(-3) " & real'image(arccos(-3.0));
    report "arccosh(0.5) " & real'image(arccosh(0.5)) & " arctanh(1) " & real'image(arctanh(1.0));
    report "arctan(0,0) " & real'image(arctan(0.0, 0.0));
    report "0**-1 " & real'image(0.0 ** (-1.0)) & " -2**0.5 " & real'image((-2.0) ** 0.5) & " 0**0 " & real'image(0.0 ** 0.0);
    report "2**1024 " & real'image(2.0 ** 1024.0);
    report "exp(1000) " & real'image(exp(1000.0)) & " exp(-1000) " & real'image(exp(-1000.0));
    report "mod 0 " & real'image(5.0 mod 0.0);
    report "tan(pi/2) " & real'image(tan(MATH_PI_OVER_2)) & " sinh(1000) " & real'image(sinh(1000.0));
    report "round(0.5) " & real'image(round(0.5)) & " round(-0.5) " & real'image(round(-0.5)) & " round(1.5e300) " & real'image(round(1.5e300));
    report "trunc(1e20) " & real'image(trunc(1.0e20)) & " ceil(1e-300) " & real'image(ceil(1.0e-300));
    report "realmin " & real'image(realmin(-0.0, 0.0)) & " sign(0) " & real'image(sign(0.0));
    uniform(s1, s2, r);
    report "uniform " & real'image(r) & " seeds " & integer'image(s1) & " " & integer'image(s2);
    s1 := 0;
    wait;
  end process;
end architecture;
