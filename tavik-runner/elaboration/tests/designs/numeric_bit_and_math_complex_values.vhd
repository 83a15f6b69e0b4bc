-- numeric_bit over null and mixed-width operands, shifts beyond the width, truncating conversions, and
-- math_complex in both forms, compared with what the package bodies compute.
library ieee;
use ieee.numeric_bit.all;
use ieee.math_real.all;
use ieee.math_complex.all;
use std.textio.all;
entity tb is end;
architecture a of tb is
begin
process
  variable u : unsigned(7 downto 0) := "10110011"; variable s : signed(7 downto 0) := "10110011";
  variable n : unsigned(1 to 0); variable z : complex; variable p : complex_polar;
  variable bv : bit_vector(3 downto 0) := "1010";
begin
  report "a1 " & to_string(u / "0011") & to_string(s / to_signed(-3, 4)) & to_string(s mod to_signed(-3, 4)) & to_string(s rem to_signed(-3, 4));
  report "a2 " & to_string(u + n) & "|" & to_string(n - n) & "|" & integer'image(to_integer(s)) & " " & to_string(resize(s, 4)) & to_string(resize(u, 4));
  report "a3 " & to_string(shift_right(s, 9)) & to_string(s sra 20) & to_string(rotate_right(u, 11)) & to_string(u ror (-3)) & to_string(s sll 3);
  report "a4 " & boolean'image(u = 179) & boolean'image(s < (-77)) & boolean'image(s = (-77)) & bit'image(u ?= "0010110011") & boolean'image(u > 1000);
  report "a5 " & to_string(to_unsigned(300, 8)) & to_string(to_signed(-129, 8)) & to_string(maximum(s, to_signed(1, 3))) & to_string(minimum(u, "1"));
  report "a6 " & to_string(-s) & to_string(abs to_signed(-128, 8)) & to_string(s * s) & to_string(u * "11") & to_string(u - 200);
  z := cmplx(3.0, -4.0); p := complex_to_polar(z);
  report "b1 " & real'image(abs(z)) & " " & real'image(arg(z)) & " " & real'image(p.mag) & " " & real'image(p.arg);
  z := sqrt(cmplx(-4.0, 0.0)); report "b2 " & real'image(z.re) & " " & real'image(z.im);
  z := exp(cmplx(0.0, math_pi)); report "b3 " & real'image(z.re) & " " & real'image(z.im);
  z := cmplx(1.0, 2.0) / cmplx(3.0, -1.0); report "b4 " & real'image(z.re) & " " & real'image(z.im);
  z := log(cmplx(-1.0, 0.0)); report "b5 " & real'image(z.re) & " " & real'image(z.im);
  p := complex_to_polar(cmplx(0.0, 0.0)) * 2.0 ; report "b6 " & real'image(p.mag);
  z := cos(cmplx(1.0, 1.0)) + sinh(cmplx(0.5, 0.0)) - conj(cmplx(0.0, 1.0)); report "b7 " & real'image(z.re) & " " & real'image(z.im);
  p := complex_polar'(2.0, math_pi / 2.0) * complex_polar'(3.0, math_pi); report "b8 " & real'image(p.mag) & " " & real'image(p.arg);
  report "c1 " & to_string(bv) & " " & to_hstring(bv) & " " & to_ostring(bv) & boolean'image((bv ?= "1010") = '1');
  wait;
end process;
end;
