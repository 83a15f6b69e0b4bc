-- float_pkg corner cases an RTL floating-point unit is checked against:
-- infinities, NaN, signed zero, denormals, overflow on conversion, the
-- classification function and a half precision float(5 downto -10)
-- resized from float32.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture bench of tb is
  subtype half is float(5 downto -10);
begin
  process
    variable a, b, r : float32;
    variable h : half;
    variable big : float64;
  begin
    a := to_float(1.0e30);
    b := a * a;
    report "overflow class " & valid_fpstate'image(classfp(b)) & " isinf " & boolean'image(classfp(b) = pos_inf);
    r := b - b;
    report "inf - inf class " & valid_fpstate'image(classfp(r)) & " is nan " & boolean'image(isnan(r));
    b := neg_zerofp(b);
    report "negative zero " & to_string(b) & " equals zero " & boolean'image(b = zerofp(b));
    a := to_float(1.0e-40);
    report "tiny class " & valid_fpstate'image(classfp(a)) & " bits " & to_string(a);
    a := to_float(3.14159265);
    h := resize(a, h'high, -h'low);
    report "half pi " & to_string(h) & " back " & real'image(to_real(h));
    h := resize(to_float(70000.0), 5, 10);
    report "half overflow class " & valid_fpstate'image(classfp(h));
    big := to_float64(to_float(0.1));
    report "float32 0.1 widened exact: " & boolean'image(to_real(big) = 0.1) & " close: "
      & boolean'image(abs (to_real(big) - 0.1) < 1.0e-8);
    a := to_float(7, a);
    b := to_float(2, b);
    report "7/2 " & real'image(to_real(a / b)) & " rem " & real'image(to_real(a rem b))
      & " to_integer(3.5) " & integer'image(to_integer(to_float(3.5)))
      & " to_integer(2.5) " & integer'image(to_integer(to_float(2.5)));
    report "compare: nan = nan " & boolean'image(r = r) & ", 1.0 < 2.0 " & boolean'image(to_float(1.0) < to_float(2.0))
      & ", -0 = +0 " & boolean'image(neg_zerofp(a) = zerofp(a));
    wait;
  end process;
end architecture;
