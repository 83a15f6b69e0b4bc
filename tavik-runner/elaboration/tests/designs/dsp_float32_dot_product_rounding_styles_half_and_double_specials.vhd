library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  type f32_arr is array (natural range <>) of float32;
  function dot(a, b : f32_arr) return float32 is
    variable acc : float32 := (others => '0');
  begin
    for i in a'range loop
      acc := acc + a(i) * b(i);
    end loop;
    return acc;
  end function;
begin
  process
    variable a, b : f32_arr(0 to 7);
    variable x, y : float32;
    variable d : float64;
    variable hf : float(5 downto -10);
    variable e : integer;
    variable fr : float32;
    variable slv : std_logic_vector(31 downto 0);
    variable exact : real;
    variable neg_y : float32;
  begin
    exact := 0.0;
    for i in a'range loop
      a(i) := to_float(sin(real(i) * 0.3), a(i));
      b(i) := to_float(1.0 / real(i + 1), b(i));
      exact := exact + sin(real(i) * 0.3) / real(i + 1);
    end loop;
    x := dot(a, b);
    report "dot " & real'image(to_real(x)) & " err small " & boolean'image(abs (to_real(x) - exact) < 1.0e-6);
    x := to_float(7.3, x);
    y := to_float(2.0, y);
    neg_y := -y;
    report "rem " & real'image(to_real(x rem y)) & " mod " & real'image(to_real(x mod y)) &
           " neg mod " & real'image(to_real((-x) mod y));
    report "scalb " & real'image(to_real(scalb(x, 3))) & " logb " & integer'image(logb(x));
    report "copysign " & real'image(to_real(copysign(x, neg_y))) & " nextafter " & to_hstring(nextafter(x, y)) &
           " from " & to_hstring(x);
    report "abs " & real'image(to_real(abs (-x))) & " reciprocal " & real'image(to_real(reciprocal(y)));
    slv := to_slv(x);
    report "slv " & to_hstring(slv) & " back " & real'image(to_real(to_float(slv, 8, 23)));
    x := to_float(1.0, x) / to_float(3.0, x);
    report "round_nearest 1/3 " & to_hstring(x);
    x := divide(to_float(1.0, x), to_float(3.0, x), round_style => round_zero);
    report "round_zero 1/3 " & to_hstring(x);
    x := add(to_float(1.0, x), to_float(1.0e-8, x), round_style => round_inf);
    report "round_inf 1+1e-8 " & to_hstring(x);
    x := to_float(2.5, x, round_style => round_neginf);
    report "int conv " & integer'image(to_integer(x)) & " " & to_hstring(to_signed(to_float(-2.5, x), 8)) &
           " " & integer'image(to_integer(to_float(3.5, x)));
    hf := to_float(3.140625, hf);
    report "half " & to_string(hf) & " " & real'image(to_real(hf)) & " to float32 " &
           to_hstring(resize(hf, 8, 23));
    hf := to_float(65504.0, hf);
    report "half max " & to_string(hf) & " x2 " & to_string(hf + hf);
    hf := to_float(6.0e-8, hf);
    report "half denorm " & to_string(hf) & " " & valid_fpstate'image(classfp(hf));
    d := to_float(MATH_PI, d);
    report "double pi " & to_hstring(d) & " " & real'image(to_real(d)) & " sqrt " & real'image(to_real(sqrt(d)));
    report "compare " & boolean'image(eq(to_float(0.0, x), -to_float(0.0, x))) & " " &
           boolean'image(lt(to_float(1.0, x), to_float(2.0, x))) & " " &
           boolean'image(to_float(1.5, x) /= to_float(1.5, x)) & " " & boolean'image(unordered(nanfp(8, 23), x));
    report "specials " & to_string(pos_inffp(8, 23)) & " " & to_string(neg_zerofp(8, 23)) & " " &
           to_string(nanfp(5, 10)) & " " & boolean'image(isnan(nanfp(8, 23)));
    report "finite " & boolean'image(finite(pos_inffp(8, 23))) & " " & boolean'image(finite(x));
    report "break " & boolean'image(isnan(pos_inffp(8, 23) - pos_inffp(8, 23))) & " " &
           to_string(pos_inffp(8, 23) * to_float(0.0, x));
    wait;
  end process;
end architecture;
