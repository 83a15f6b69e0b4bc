library ieee;
use ieee.fixed_float_types.all;
package fp24 is new ieee.float_generic_pkg
  generic map (float_exponent_width => 7, float_fraction_width => 16,
               float_round_style => round_zero, float_denormalize => false,
               float_check_error => true, float_guard_bits => 2,
               no_warning => true, fixed_pkg => ieee.fixed_pkg);

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  package fp12 is new ieee.float_generic_pkg
    generic map (float_exponent_width => 5, float_fraction_width => 6,
                 float_round_style => ieee.fixed_float_types.round_nearest,
                 float_denormalize => true, float_check_error => true,
                 float_guard_bits => 3, no_warning => true, fixed_pkg => ieee.fixed_pkg);
  signal a32, b32 : float32;
begin
  process
    variable x, y, z : float32;
    variable d : float64;
    variable r : real;
  begin
    x := to_float(3.14159265, x);
    y := to_float(-2.5, 8, 23);
    z := x * y;
    report "mul " & to_string(z) & " " & real'image(to_real(z));
    z := x / y;
    report "div " & real'image(to_real(z)) & " hex " & to_hstring(z);
    z := x + y;
    report "add " & real'image(to_real(z));
    z := sqrt(x);
    report "sqrt " & real'image(to_real(z));
    d := to_float(1.0e300, d) * to_float(1.0e10, d);
    report "big " & to_string(d) & " isinf " & valid_fpstate'image(classfp(d)) & " class " & valid_fpstate'image(classfp(d));
    z := to_float(0.0, z) / to_float(0.0, z);
    report "nan " & boolean'image(isnan(z)) & " " & boolean'image(Is_Negative(y)) & " " & valid_fpstate'image(classfp(z));
    report "cmp " & boolean'image(x > y) & " " & boolean'image(z = z) & " " & boolean'image(x = x);
    r := to_real(to_float(to_sfixed(-1.75, 3, -4), x));
    report "from sfixed " & real'image(r);
    report "to_sfixed " & to_string(to_sfixed(x, 3, -8));
    report "to int " & integer'image(to_integer(to_float(-7.5, x))) & " " & integer'image(to_integer(to_float(6.5, x)));
    d := resize(x, 11, 52);
    report "resize " & real'image(to_real(d));
    a32 <= to_float(1.5, a32);
    b32 <= to_float(2.25, b32);
    wait for 1 ns;
    report "sig " & real'image(to_real(a32 * b32 - a32)) & " " & boolean'image(a32 < b32);
    report "neg zero " & to_string(-to_float(0.0, x)) & " " & boolean'image(-to_float(0.0, x) = to_float(0.0, x));
    report "ostr " & to_ostring(to_float(1.0, x));
    wait for 1 ns;
    std.env.finish;
  end process;

  custom : process
    use work.fp24.all;
    variable c : work.fp24.float(7 downto -16);
  begin
    c := to_float(1.0 / 3.0, c);
    report "fp24 " & to_string(c) & " " & real'image(to_real(c));
    c := c * to_float(3.0, c);
    report "fp24 x3 " & real'image(to_real(c)) & " " & to_hstring(c);
    c := to_float(-1.0e30, c);
    report "fp24 big " & to_string(c) & " " & work.fp24.valid_fpstate'image(classfp(c));
    wait;
  end process;

  small : process
    use fp12.all;
    variable h : fp12.float(5 downto -6);
    variable acc : fp12.float(5 downto -6);
  begin
    wait for 1500 ps;
    h := to_float(0.1, h);
    report "fp12 " & to_string(h) & " " & real'image(to_real(h));
    h := to_float(1.0e-6, h);
    report "fp12 tiny " & to_string(h) & " " & fp12.valid_fpstate'image(classfp(h));
    h := to_float(60000.0, h) + to_float(60000.0, h);
    report "fp12 overflow " & to_string(h) & " " & fp12.valid_fpstate'image(classfp(h));
    acc := to_float(0.0, acc);
    for i in 1 to 20 loop
      acc := acc + to_float(1.0 / real(i), acc);
    end loop;
    report "fp12 harmonic " & real'image(to_real(acc)) & " " & boolean'image(acc > to_float(3.5, acc));
    wait;
  end process;
end architecture;
