-- A design's own instance of float_generic_pkg: a half-precision format that rounds toward zero and
-- flushes denormals, with its own fixed_generic_pkg instance that wraps and truncates; the same sums
-- and products in it and in float_pkg, and the defaults the instance's generics set.
library ieee;
package half_fixed is new ieee.fixed_generic_pkg
  generic map (
    fixed_round_style => ieee.fixed_float_types.fixed_truncate,
    fixed_overflow_style => ieee.fixed_float_types.fixed_wrap,
    fixed_guard_bits => 0,
    no_warning => true);

library ieee;
package half_float is new ieee.float_generic_pkg
  generic map (
    float_exponent_width => 5,
    float_fraction_width => 10,
    float_round_style => ieee.fixed_float_types.round_zero,
    float_denormalize => false,
    float_check_error => true,
    float_guard_bits => 2,
    no_warning => true,
    fixed_pkg => work.half_fixed);

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    use work.half_float.all;
    variable x, y : float(5 downto -10);
    variable f : work.half_fixed.sfixed(3 downto -2);
  begin
    x := to_float(1.0 / 3.0, x);
    y := to_float(1000.0, y);
    report "h " & to_string(x) & " " & real'image(to_real(x)) & " " & real'image(to_real(x + y))
      & " " & real'image(to_real(x * y)) & " " & real'image(to_real(y * y)) & " "
      & valid_fpstate'image(classfp(y * y * y));
    -- denormals are flushed to zero
    x := to_float(2.0 ** (-14), x);
    report "d " & to_string(x) & " " & valid_fpstate'image(classfp(x / to_float(4.0, x))) & " "
      & real'image(to_real(to_float(2.0 ** (-16), x))) & " " & real'image(to_real(to_float(65504.0, x)))
      & " " & real'image(to_real(to_float(-2.7, x)));
    -- the fixed instance wraps and truncates
    f := work.half_fixed.to_sfixed(9.9, f);
    report "f " & work.half_fixed.to_string(f) & " " & real'image(work.half_fixed.to_real(f)) & " "
      & real'image(to_real(to_float(work.half_fixed.to_sfixed(-1.3, 3, -2), x)));
    wait;
  end process;

  single : process
    use ieee.float_pkg.all;
    variable x, y : float32;
  begin
    wait for 1 ns;
    x := to_float(1.0 / 3.0);
    y := to_float(1000.0);
    report "s " & real'image(to_real(x + y)) & " " & real'image(to_real(x * y)) & " "
      & real'image(to_real(y * y)) & " " & valid_fpstate'image(classfp(to_float(2.0 ** (-140))));
    wait;
  end process;
end architecture;
