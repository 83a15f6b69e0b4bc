library ieee;
use ieee.math_real.all;
use ieee.math_complex.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable nz : real := -0.0;
    variable p : complex_polar;
  begin
    report "arctan(-0,-1) " & real'image(arctan(nz, -1.0)) & " arctan(0,-1) " & real'image(arctan(0.0, -1.0)) & " arctan(-0,1) " & real'image(arctan(nz, 1.0));
    report "arctan(-1,-0) " & real'image(arctan(-1.0, nz)) & " arctan(-0,-0) " & real'image(arctan(nz, nz)) & " arctan(-0) " & real'image(arctan(nz));
    p := complex_to_polar(cmplx(-1.0, nz));
    report "polar(-1,-0) " & real'image(p.arg) & " arg " & real'image(arg(cmplx(-1.0, nz)));
    report "sqrt(-0) " & real'image(sqrt(nz)) & " sign(-0) " & real'image(sign(nz)) & " abs(-0) " & real'image(abs(nz));
    report "floor(-0.5) " & real'image(floor(-0.5)) & " ceil(-0.5) " & real'image(ceil(-0.5)) & " round(-0.4) " & real'image(round(-0.4)) & " trunc(-0.7) " & real'image(trunc(-0.7));
    report "sin(-0) " & real'image(sin(nz)) & " tan(-0) " & real'image(tan(nz)) & " sinh(-0) " & real'image(sinh(nz)) & " cbrt(-8) " & real'image(cbrt(-8.0));
    report "mod " & real'image((-3.0) mod 2.0) & " " & real'image(3.0 mod (-2.0));
    report "mod neg zero " & real'image((-4.0) mod 2.0) & " " & real'image(realmax(nz, 0.0)) & " " & real'image(realmin(0.0, nz));
    report "sqrt(complex -4) " & real'image(sqrt(cmplx(-4.0, nz)).re) & " " & real'image(sqrt(cmplx(-4.0, nz)).im);
    report "log(complex -1) " & real'image(log(cmplx(-1.0, nz)).im) & " exp(-0) " & real'image(exp(nz)) & " -0 ** 2 " & real'image(nz ** 2.0) & " 2**-0 " & real'image(2.0 ** nz);
    report "arccos(-1) " & real'image(arccos(-1.0)) & " arcsin(-0) " & real'image(arcsin(nz)) & " arctanh(-0) " & real'image(arctanh(nz)) & " arcsinh(-0) " & real'image(arcsinh(nz));
    report "trunc(-0.0) " & real'image(trunc(nz)) & " floor(-0.0) " & real'image(floor(nz)) & " round(-0.0) " & real'image(round(nz)) & " -0 image " & real'image(nz);
    report "log(1) " & real'image(log(1.0)) & " log2(1) " & real'image(log2(1.0)) & " cos(pi) " & real'image(cos(MATH_PI)) & " tan(pi) " & real'image(tan(MATH_PI));
    report "sin(pi) " & real'image(sin(MATH_PI)) & " sin(1e10) " & real'image(sin(1.0e10)) & " cos(1e10) " & real'image(cos(1.0e10)) & " sin(2pi) " & real'image(sin(MATH_2_PI));
    wait;
  end process;
end architecture;
