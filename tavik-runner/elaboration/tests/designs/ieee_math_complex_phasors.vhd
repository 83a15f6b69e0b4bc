-- ieee.math_complex on phasors: cartesian and polar records, their conversions, arithmetic mixing complex,
-- polar and real operands, abs, arg, conj, sqrt, exp and log, the trigonometric functions, and the
-- error of a zero divisor; values are printed rounded to six decimals.
library ieee;
use ieee.math_real.all;
use ieee.math_complex.all;
entity tb is
end entity;
architecture a of tb is
  function fmt(x : real) return string is
  begin
    return real'image(round(x * 1.0e6) / 1.0e6);
  end function;
  function fmt(z : complex) return string is
  begin
    return "(" & fmt(z.re) & "," & fmt(z.im) & ")";
  end function;
  function fmt(p : complex_polar) return string is
  begin
    return "<" & fmt(p.mag) & "," & fmt(p.arg) & ">";
  end function;
  -- impedance of a series RC at angular frequency w
  function impedance(r, c, w : real) return complex is
  begin
    return cmplx(r) + 1.0 / cmplx(0.0, w * c);
  end function;
begin
  process
    variable z1 : complex := cmplx(3.0, 4.0);
    variable z2 : complex := (re => -1.0, im => 1.0);
    variable p1 : complex_polar;
    variable acc : complex := math_czero;
  begin
    p1 := complex_to_polar(z1);
    report "conv " & fmt(p1) & " " & fmt(polar_to_complex(p1)) & " " & fmt(complex_to_polar(z2))
      & " " & fmt(complex_to_polar(math_cbase_j)) & " " & fmt(polar_to_complex((2.0, math_pi)));
    report "ar " & fmt(z1 + z2) & " " & fmt(z1 - z2) & " " & fmt(z1 * z2) & " " & fmt(z1 / z2) & " "
      & fmt(-z1) & " " & fmt(z1 * 2.0) & " " & fmt(1.0 - z1) & " " & fmt(z1 / 5.0);
    report "pol " & fmt(p1 * p1) & " " & fmt(p1 / (1.0, math_pi_over_2)) & " " & fmt(p1 + p1) & " "
      & fmt(p1 - p1) & " " & fmt(-p1) & " " & fmt(conj(p1));
    report "fn " & fmt(abs(z1)) & " " & fmt(arg(z2)) & " " & fmt(conj(z1)) & " " & fmt(sqrt(z1)) & " "
      & fmt(sqrt(cmplx(-4.0))) & " " & fmt(exp(math_cbase_j * math_pi)) & " " & fmt(log(z2));
    report "tr " & fmt(sin(z1)) & " " & fmt(cos(z2)) & " " & fmt(sinh(cmplx(0.0, 1.0))) & " "
      & fmt(cosh(cmplx(1.0))) & " " & fmt(log10(cmplx(100.0))) & " " & fmt(log2(cmplx(-8.0)))
     ;
    report "eq " & boolean'image(z1 = cmplx(3.0, 4.0)) & boolean'image(p1 = (5.0, arctan(4.0, 3.0)))
      & boolean'image(z1 /= z2) & boolean'image(complex_polar'(0.0, 0.0) = (0.0, 1.0));
    for k in 1 to 3 loop
      acc := acc + impedance(50.0, 1.0e-6, real(k) * 1.0e4);
    end loop;
    report "rc " & fmt(acc) & " " & fmt(abs(acc));
    acc := z1 / math_czero;
    report "zero " & real'image(acc.re) & " " & real'image(acc.im);
    wait;
  end process;
end architecture;
