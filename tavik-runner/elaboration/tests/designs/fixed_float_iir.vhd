-- sfixed and float arithmetic, resize and to_real, and a first-order IIR filter on sfixed signals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity iir is
  port (
    clk : in std_logic;
    x   : in sfixed(1 downto -14);
    y   : out sfixed(1 downto -14)
  );
end entity;

architecture rtl of iir is
  constant ALPHA : sfixed(1 downto -14) := to_sfixed(0.125, 1, -14);
  signal acc : sfixed(1 downto -14) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc <= resize(acc + ALPHA * (x - acc), acc'high, acc'low);
    end if;
  end process;
  y <= acc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x, y : sfixed(1 downto -14) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.iir port map (clk, x, y);

  process
    variable a, b : sfixed(3 downto -8);
    variable p : sfixed(7 downto -16);
    variable u : ufixed(4 downto -4);
    variable f, g, h : float32;
    variable d : float64;
    variable model : real := 0.0;
  begin
    a := to_sfixed(1.75, a);
    b := to_sfixed(-2.5, 3, -8);
    p := a * b;
    report "a*b = " & real'image(to_real(p));
    report "a+b = " & real'image(to_real(a + b)) & " resize " & real'image(to_real(resize(a + b, 3, -2)));
    u := to_ufixed(3.3125, 4, -4);
    report "u = " & to_string(u) & " = " & real'image(to_real(u));
    report "a bits " & to_string(a);
    f := to_float(1.5, f);
    g := to_float(-0.25, g);
    h := f * g + f;
    report "float h = " & real'image(to_real(h));
    d := to_float(MATH_PI, 11, 52);
    report "pi64 = " & real'image(to_real(d));
    assert to_real(h) = 1.125 report "float wrong" severity error;
    assert abs (to_real(p) + 4.375) < 1.0e-9 report "fixed wrong" severity error;
    x <= to_sfixed(1.0, x);
    for i in 1 to 40 loop
      wait until rising_edge(clk);
      model := model + 0.125 * (1.0 - model);
    end loop;
    wait for 1 ns;
    report "iir y = " & real'image(to_real(y)) & " model " & real'image(model);
    assert abs (to_real(y) - model) < 0.01 report "iir diverged" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
