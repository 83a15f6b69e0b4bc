-- Fixed-point and floating-point arithmetic through instances of the generic packages: a Q-format
-- filter tap in ufixed/sfixed with its own rounding settings, and a small float format for a
-- scaling stage, checked against real arithmetic.
library ieee;
use ieee.fixed_float_types.all;

package my_fixed_pkg is new ieee.fixed_generic_pkg
  generic map (
    fixed_round_style => fixed_round,
    fixed_overflow_style => fixed_saturate,
    fixed_guard_bits => 3,
    no_warning => true);

library ieee;
use ieee.fixed_float_types.all;

package my_float_pkg is new ieee.float_generic_pkg
  generic map (
    float_exponent_width => 6,
    float_fraction_width => 9,
    float_round_style => round_nearest,
    float_denormalize => true,
    float_check_error => true,
    float_guard_bits => 3,
    no_warning => true,
    fixed_pkg => work.my_fixed_pkg);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.my_fixed_pkg.all;
use work.my_float_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype coef_t is sfixed(1 downto -10);
  subtype sample_t is sfixed(3 downto -8);
  type coefs_t is array (natural range <>) of coef_t;
  constant coefs : coefs_t(0 to 3) := (
    to_sfixed(0.125, coef_t'high, coef_t'low),
    to_sfixed(0.375, 1, -10),
    to_sfixed(0.375, coef_t'high, coef_t'low),
    to_sfixed(-0.125, coef_t'high, coef_t'low));
  subtype small_float is float(6 downto -9);
begin
  process
    type samples_t is array (0 to 3) of sample_t;
    variable taps : samples_t := (others => (others => '0'));
    variable acc : sfixed(6 downto -18);
    variable y : sample_t;
    variable u : ufixed(3 downto -4);
    variable f, g, h : small_float;
    constant inputs : real_vector := (1.0, 2.5, -1.25, 3.0, 0.0, 7.9);
  begin
    for n in inputs'range loop
      taps := to_sfixed(inputs(n), sample_t'high, sample_t'low) & taps(0 to 2);
      acc := (others => '0');
      for k in taps'range loop
        acc := resize(acc + coefs(k) * taps(k), acc'high, acc'low);
      end loop;
      y := resize(acc, y'high, y'low);
      report "y(" & integer'image(n) & ") = " & real'image(to_real(y)) & " bits " & to_string(y)
        & " hex " & to_hstring(y);
    end loop;

    u := to_ufixed(5.3125, u'high, u'low);
    report "u = " & to_string(u) & " oct " & to_ostring(u) & " real " & real'image(to_real(u));
    u := resize(u * u, u'high, u'low);
    report "u*u saturated = " & to_string(u) & " real " & real'image(to_real(u));
    u := to_ufixed(2.71875, u'high, u'low);
    report "rounded 2.71875 = " & real'image(to_real(u));

    f := to_float(1.5, f);
    g := to_float(-0.3125, g);
    h := f * g;
    report "f*g = " & real'image(to_real(h)) & " bits " & to_string(h);
    h := f + g;
    report "f+g = " & real'image(to_real(h));
    h := f / to_float(3.0, h);
    report "f/3 = " & real'image(to_real(h)) & " bits " & to_string(h);
    h := to_float(1.0e30, h);
    report "big = " & to_string(h) & " class " & valid_fpstate'image(classfp(h));
    h := sqrt(to_float(2.0, h));
    report "sqrt 2 = " & real'image(to_real(h));
    report "compare " & boolean'image(f > g) & " " & boolean'image(eq(f, to_float(1.5, f)));
    report "float to sfixed " & to_string(to_sfixed(f, 3, -4));
    wait;
  end process;
end architecture;
