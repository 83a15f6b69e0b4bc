library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a : float32 := to_float(1.1, 8, 23);
    variable h : float(5 downto -10) := to_float(2.2, 5, 10);
    variable d : float64 := to_float(3.3, 11, 52);
    variable r : float64;
    variable s : float32;
  begin
    r := a + d;
    report "f32+f64 " & real'image(to_real(r));
    s := resize(h * a, 8, 23);
    report "half*f32 " & real'image(to_real(s)) & " " & to_string(h * a);
    report "h<a " & boolean'image(h < a) & " d>a " & boolean'image(d > a) & " eq " & boolean'image(to_float(1.5, 5, 10) = to_float(1.5, 8, 23));
    report "a + 1.0 " & real'image(to_real(a + 1.0)) & " 2 * h " & real'image(to_real(2 * h)) & " d / 2.0 " & real'image(to_real(d / 2.0));
    report "a > 1.0 " & boolean'image(a > 1.0) & " h = 2 " & boolean'image(h = 2);
    report "max " & real'image(to_real(maximum(a, to_float(1.2, a)))) & " min " & real'image(to_real(minimum(h, to_float(-1.0, h))));
    wait;
  end process;
end architecture;
