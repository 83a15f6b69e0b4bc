library ieee;
use ieee.math_real.all;
use ieee.math_complex.all;

entity tb is
end entity;

architecture sim of tb is
  function fmt(z : complex) return string is
  begin
    return "(" & real'image(round(z.re * 1.0e6) / 1.0e6) & ", " & real'image(round(z.im * 1.0e6) / 1.0e6) & ")";
  end function;
  function fmtp(p : complex_polar) return string is
  begin
    return "[" & real'image(round(p.mag * 1.0e6) / 1.0e6) & " @ " & real'image(round(p.arg * 1.0e6) / 1.0e6) & "]";
  end function;
begin
  process
    variable z1, z2, z3 : complex;
    variable p1, p2 : complex_polar;
  begin
    z1 := cmplx(3.0, 4.0);
    z2 := cmplx(-1.0);
    report "abs " & real'image(abs(z1)) & " arg " & real'image(arg(z1));
    report "z1*z2 " & fmt(z1 * z2) & " z1/z2 " & fmt(z1 / z2);
    report "z1+2.0 " & fmt(z1 + 2.0) & " 2.0-z1 " & fmt(2.0 - z1) & " z1*0.5 " & fmt(z1 * 0.5);
    p1 := complex_to_polar(z1);
    report "polar " & fmtp(p1);
    report "back " & fmt(polar_to_complex(p1));
    p2 := complex_polar'(2.0, MATH_PI / 2.0);
    report "p1*p2 " & fmtp(p1 * p2) & " p1/p2 " & fmtp(p1 / p2);
    report "p1+p2 " & fmtp(p1 + p2) & " p1-p2 " & fmtp(p1 - p2);
    report "sqrt(-1) " & fmt(sqrt(z2)) & " exp(i pi) " & fmt(exp(cmplx(0.0, MATH_PI)));
    report "log(z1) " & fmt(log(z1)) & " log10 " & fmt(log10(z1)) & " log2 " & fmt(log2(z1));
    report "sin " & fmt(sin(z1)) & " cos " & fmt(cos(z1)) & " sinh " & fmt(sinh(z1)) & " cosh " & fmt(cosh(z1));
    report "conj " & fmt(conj(z1)) & " conjp " & fmtp(conj(p1)) & " neg " & fmt(-z1);
    report "get_principal " & real'image(round(get_principal_value(3.0 * MATH_PI) * 1.0e6) / 1.0e6);
    report "eq " & boolean'image(z1 = cmplx(3.0, 4.0)) & " " & boolean'image(p1 = complex_polar'(5.0, arctan(4.0, 3.0)));
    report "polar of zero " & fmtp(complex_to_polar(cmplx(0.0, 0.0)));
    report "polar of -1 " & fmtp(complex_to_polar(z2)) & " of -i " & fmtp(complex_to_polar(-MATH_CBASE_J));
    report "math: " & real'image(sqrt(2.0)) & " " & real'image(exp(1.0)) & " " & real'image(log(10.0))
      & " " & real'image(arctan(1.0, -1.0)) & " " & real'image(arcsinh(1.0)) & " " & real'image(arccosh(2.0))
      & " " & real'image(arctanh(0.5)) & " " & real'image(cbrt(27.0)) & " " & real'image(2.0 ** 0.5)
      & " " & real'image(realmax(1.0, 2.0)) & " " & real'image(sign(-3.0)) & " " & real'image(ceil(-2.5))
      & " " & real'image(floor(-2.5)) & " " & real'image(round(-2.5)) & " " & real'image(trunc(-2.7))
      & " " & real'image(-7.5 mod 2.0) & " " & real'image(log(8.0, 2.0)) & " " & real'image(arcsin(1.0));
    wait;
  end process;
end architecture;
