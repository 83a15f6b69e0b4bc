library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture sim of tb is
  subtype half is float(5 downto -10);
begin
  process
    variable a, b, c : float32;
    variable d : float64;
    variable h1, h2, h3 : half;
    variable i : integer;
  begin
    a := to_float(1.5, a);
    b := to_float(-2.25, 8, 23);
    c := a * b;
    report "mul " & to_string(c) & " = " & real'image(to_real(c));
    c := a / b;
    report "div " & to_string(c) & " = " & real'image(to_real(c));
    c := sqrt(to_float(2.0, c));
    report "sqrt2 " & to_string(c) & " = " & real'image(to_real(c));
    c := a + b;
    report "add " & to_hstring(c) & " = " & real'image(to_real(c));
    c := to_float(7, c);
    report "int7 " & to_string(c) & " int " & integer'image(to_integer(c));
    c := to_float(-123456789, 8, 23);
    report "big int " & to_string(c) & " back " & integer'image(to_integer(c));
    -- specials
    c := to_float(1.0, c) / to_float(0.0, c);
    report "1/0 " & to_string(c) & " isinf " & boolean'image(Isnan(c)) & " class " & valid_fpstate'image(classfp(c));
    c := to_float(0.0, c) / to_float(0.0, c);
    report "0/0 class " & valid_fpstate'image(classfp(c));
    c := sqrt(to_float(-1.0, c));
    report "sqrt(-1) class " & valid_fpstate'image(classfp(c));
    -- denormals
    c := to_float(1.0e-40, c);
    report "denorm " & to_string(c) & " class " & valid_fpstate'image(classfp(c)) & " = " & real'image(to_real(c));
    c := c * to_float(2.0, c);
    report "denorm*2 " & to_string(c) & " = " & real'image(to_real(c));
    -- half precision
    h1 := to_float(3.14159, h1);
    h2 := to_float(0.001, h2);
    h3 := h1 + h2;
    report "half pi " & to_string(h1) & " sum " & to_string(h3) & " = " & real'image(to_real(h3));
    h3 := h1 * to_float(20000.0, h3);
    report "half overflow " & to_string(h3) & " class " & valid_fpstate'image(classfp(h3));
    h3 := to_float(1.0e-6, h3);
    report "half tiny " & to_string(h3) & " = " & real'image(to_real(h3));
    h3 := to_float(2.5, h3, round_style => round_zero);
    report "half 2.5 " & to_string(h3);
    -- rounding of to_integer
    i := to_integer(to_float(2.5, c));
    report "to_integer(2.5) " & integer'image(i);
    i := to_integer(to_float(-3.5, c), round_style => round_zero);
    report "to_integer(-3.5, zero) " & integer'image(i);
    -- double
    d := to_float(1.0, d) / to_float(3.0, d);
    report "double 1/3 " & real'image(to_real(d));
    d := to_float64(c);
    report "resize to double " & real'image(to_real(d));
    c := to_float32(to_float(0.1, d));
    report "0.1 via double " & to_string(c);
    assert a < to_float(2.0, a) report "lt failed" severity error;
    assert not (c /= c) report "eq failed" severity error;
    report "compare nan: " & boolean'image(to_float(0.0, a)/to_float(0.0,a) = to_float(0.0, a)/to_float(0.0,a));
    report "mac: " & real'image(to_real(mac(a, b, to_float(1.0, a))));
    report "remainder: " & real'image(to_real(to_float(7.5, a) rem to_float(2.0, a)));
    report "mod: " & real'image(to_real(to_float(-7.5, a) mod to_float(2.0, a)));
    report "to_slv: " & to_hstring(to_slv(to_float(-0.5, a)));
    report "from slv: " & real'image(to_real(to_float(std_logic_vector'(x"40490FDB"), 8, 23)));
    report "logb " & integer'image(logb(to_float(10.0, a))) & " scalb " & real'image(to_real(scalb(to_float(1.5, a), 4)));
    report "nextafter " & to_string(nextafter(to_float(1.0, a), to_float(2.0, a)));
    report "copysign " & real'image(to_real(copysign(to_float(3.0, a), to_float(-1.0, a))));
    assert false report "end of float test" severity failure;
    wait;
  end process;
end architecture;
