-- A float32 reference check through float_pkg: reals converted to float32 and back, special values
-- (zero, infinity, NaN, denormals) classified, float arithmetic rounded to nearest compared with the
-- real result, and to_float of integers and of std_logic_vector bit patterns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    type real_list is array (natural range <>) of real;
    constant values : real_list := (1.0, -2.5, 0.1, 3.0e38, 1.0e-40, 0.0, 123456789.0);
    variable f, g, h : float32;
  begin
    for i in values'range loop
      f := to_float(values(i), f);
      report real'image(values(i)) & " -> " & to_string(f) & " -> " & real'image(to_real(f)) & " class " &
        valid_fpstate'image(classfp(f));
    end loop;
    f := to_float(3.0e38, f);
    g := f + f;
    report "overflow " & to_string(g) & " " & valid_fpstate'image(classfp(g));
    h := g - g;
    report "inf - inf " & valid_fpstate'image(classfp(h)) & " isnan " & boolean'image(isnan(h));
    f := to_float(7, f);
    g := to_float(-3, g);
    h := f / g;
    report "7 / -3 = " & real'image(to_real(h)) & " bits " & to_hstring(to_slv(h));
    h := f * g;
    report "7 * -3 = " & real'image(to_real(h)) & " integer " & integer'image(to_integer(h));
    f := to_float(std_logic_vector'(x"3FC00000"), f);
    report "bits 3FC00000 = " & real'image(to_real(f)) & " " & boolean'image(f = to_float(1.5, f));
    f := to_float(std_logic_vector'(x"00000001"), f);
    report "smallest denormal class " & valid_fpstate'image(classfp(f));
    report "compare " & boolean'image(to_float(1.0, f) < to_float(1.0000001, f)) & " " &
      boolean'image(to_float(0.0, f) = -to_float(0.0, f));
    wait;
  end process;
end architecture;
