-- Library operations of fixed_pkg and float_pkg that models in scoreboards lean on: division,
-- reciprocal, full-precision products and sums, saturation and wrapping conversions with their
-- warnings, float64 and float32 arithmetic, classification, and the error of a division by zero.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture a of tb is
begin
  process
    variable u1 : ufixed(3 downto -4) := to_ufixed(5.25, 3, -4);
    variable u2 : ufixed(3 downto -4) := to_ufixed(1.5, 3, -4);
    variable s1 : sfixed(4 downto -3) := to_sfixed(-3.375, 4, -3);
    variable f1, f2 : float64;
    variable f3 : float32;
    variable slv : std_logic_vector(7 downto 0);
  begin
    report "u1/u2 " & to_string(u1 / u2) & " = " & real'image(to_real(u1 / u2));
    report "resize(u1/u2) " & real'image(to_real(resize(u1 / u2, 3, -4)));
    report "reciprocal " & real'image(to_real(reciprocal(u2)));
    report "u1*u2 " & to_string(u1 * u2) & " sum " & to_string(u1 + u2) & " sub " & to_string(s1 - to_sfixed(1.0, 4, -3));
    report "s1 abs " & real'image(to_real(abs s1)) & " neg " & real'image(to_real(-s1));
    slv := to_slv(s1);
    report "to_slv " & to_string(slv) & " back " & real'image(to_real(to_sfixed(slv, 4, -3)));
    report "sat " & real'image(to_real(to_ufixed(100.0, 3, -4))) & " wrap " & real'image(to_real(to_ufixed(17.5, 3, -4, fixed_wrap, fixed_truncate)));
    report "compare " & boolean'image(u1 > u2) & boolean'image(s1 < 0) & boolean'image(u1 = 5.25);
    f1 := to_float(1.0, f1);
    f2 := to_float(3.0, f2);
    report "f64 1/3 " & real'image(to_real(f1 / f2)) & " sqrt2 " & real'image(to_real(sqrt(to_float(2.0, f1))));
    f3 := to_float(-0.15625);
    report "f32 " & to_string(f3) & " " & to_hstring(f3) & " neg " & boolean'image(Is_Negative(f3)) & " class " & valid_fpstate'image(classfp(f3));
    report "f32 + " & real'image(to_real(f3 + to_float(1.0))) & " * " & real'image(to_real(f3 * f3)) & " to int " & integer'image(to_integer(to_float(7.6)));
    report "nan class " & valid_fpstate'image(classfp(to_float(0.0) / to_float(0.0))) & " inf " & valid_fpstate'image(classfp(to_float(1.0) / to_float(0.0)));
    wait;
  end process;
end architecture;
