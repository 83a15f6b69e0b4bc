library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal acc : sfixed(7 downto -8) := (others => '0');
  signal f : float32 := to_float(0.0);
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;
  process (clk)
    variable k : integer := 0;
  begin
    if rising_edge(clk) then
      acc <= resize(acc + to_sfixed(1.25, 3, -4) * to_sfixed(k - 3, 4, 0), acc'high, acc'low);
      f <= f + to_float(real(k) * 0.5);
      k := k + 1;
    end if;
  end process;
  process
    variable a, b : sfixed(3 downto -4);
    variable u : ufixed(3 downto -3);
    variable p : sfixed(7 downto -8);
    variable x, y, z : float32;
    variable d : float64;
    variable r : real;
  begin
    a := to_sfixed(2.75, a);
    b := to_sfixed(-1.5, b);
    p := a * b;
    report "a=" & to_string(a) & " b=" & to_string(b) & " a*b=" & to_string(p) & " real " & real'image(to_real(p));
    report "a+b=" & to_string(a + b) & " a-b=" & to_string(a - b) & " hex " & to_hstring(a) & " oct " & to_ostring(b);
    report "abs b=" & to_string(abs b) & " -a=" & to_string(-a);
    u := to_ufixed(5.375, u);
    report "u=" & to_string(u) & " int " & integer'image(to_integer(u)) & " u/2=" & to_string(u / to_ufixed(2.0, 2, 0));
    report "sat " & to_string(resize(to_sfixed(9.9, 5, -4), 3, -4)) & " wrap " &
      to_string(resize(to_sfixed(9.9, 5, -4), 3, -4, fixed_wrap, fixed_truncate));
    report "compare " & boolean'image(a > b) & " " & boolean'image(a = to_sfixed(2.75, 3, -2));
    x := to_float(3.5);
    y := to_float(-0.125);
    z := x * y;
    report "x*y=" & to_string(z) & " real " & real'image(to_real(z));
    report "x/y=" & real'image(to_real(x / y)) & " x+y=" & real'image(to_real(x + y)) & " x-y " & real'image(to_real(x - y));
    report "sqrt " & real'image(to_real(sqrt(to_float(2.0)))) & " hex " & to_hstring(x);
    d := to_float(1.0, d) / to_float(3.0, d);
    report "d=" & real'image(to_real(d));
    report "isnan " & boolean'image(isnan(to_float(0.0) / to_float(0.0))) & " inf " & boolean'image(Finite(x / to_float(0.0)));
    report "float to int " & integer'image(to_integer(to_float(7.6))) & " class " & valid_fpstate'image(classfp(y));
    r := round(2.5) + floor(-1.5) + ceil(1.2) + sqrt(16.0) + log2(8.0) + 2.0 ** 3;
    report "math_real " & real'image(r) & " " & real'image(sin(MATH_PI / 2.0)) & " " & integer'image(integer(exp(1.0) * 1000.0));
    wait for 120 ns;
    report "acc " & to_string(acc) & " = " & real'image(to_real(acc)) & " f " & real'image(to_real(f));
    wait;
  end process;
end architecture;
