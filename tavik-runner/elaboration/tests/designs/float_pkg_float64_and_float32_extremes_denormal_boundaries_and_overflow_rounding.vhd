library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable d : float64;
    variable f : float32;
  begin
    d := to_float(real'high, d);
    report "max " & to_hstring(d) & " " & real'image(to_real(d));
    d := to_float(real'low, d);
    report "min " & to_hstring(d) & " " & real'image(to_real(d));
    d := to_float(2.2250738585072014e-308, d);
    report "smallest normal " & to_hstring(d) & " " & real'image(to_real(d)) & " " & valid_fpstate'image(classfp(d));
    d := to_float(2.2250738585072009e-308, d);
    report "largest denormal " & to_hstring(d) & " " & valid_fpstate'image(classfp(d));
    d := to_float(1.0e-310, d);
    report "denormal " & to_hstring(d) & " " & real'image(to_real(d));
    f := to_float32(to_float(1.0e-310, d));
    report "to f32 " & to_string(f);
    f := to_float(1.17549435e-38, f);
    report "f32 smallest normal " & to_hstring(f) & " " & valid_fpstate'image(classfp(f)) & " " & real'image(to_real(f));
    f := to_float(1.4e-45, f);
    report "f32 smallest denormal " & to_hstring(f) & " " & real'image(to_real(f));
    f := to_float(0.7e-45, f);
    report "f32 half of smallest " & to_hstring(f);
    f := to_float(0.71e-45, f);
    report "f32 just above half " & to_hstring(f);
    f := to_float(3.4028235e38, f);
    report "f32 max " & to_hstring(f) & " " & real'image(to_real(f));
    f := to_float(3.4028236e38, f);
    report "f32 rounding to max " & to_hstring(f);
    f := to_float(3.40282357e38, f);
    report "f32 overflow " & to_hstring(f) & " " & valid_fpstate'image(classfp(f));
    wait;
  end process;
end architecture;
