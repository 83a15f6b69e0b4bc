-- A four-tap FIR filter DUT in sfixed arithmetic (coefficients from real constants, full-precision
-- products summed and resized with rounding and saturation) checked sample by sample against a real
-- reference model with a tolerance of one output LSB; to_string, to_real and to_sfixed of the results.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity fir is
  port (clk : in std_logic; x : in sfixed(1 downto -6); y : out sfixed(2 downto -8));
end entity;

architecture rtl of fir is
  type taps_t is array (0 to 3) of sfixed(1 downto -6);
  type coeffs_t is array (0 to 3) of sfixed(0 downto -7);
  constant coeffs : coeffs_t := (to_sfixed(0.125, 0, -7), to_sfixed(0.375, 0, -7), to_sfixed(0.375, 0, -7),
                                 to_sfixed(-0.25, 0, -7));
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(4 downto -13);
  begin
    if rising_edge(clk) then
      taps <= x & taps(0 to 2);
      acc := (others => '0');
      for i in 0 to 3 loop
        acc := resize(acc + taps(i) * coeffs(i), acc'high, acc'low);
      end loop;
      y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal x : sfixed(1 downto -6) := (others => '0');
  signal y : sfixed(2 downto -8);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fir port map (clk, x, y);

  main : process
    type reals_t is array (natural range <>) of real;
    constant c : reals_t(0 to 3) := (0.125, 0.375, 0.375, -0.25);
    constant input : reals_t := (1.0, 0.5, -0.75, 1.984375, -2.0, 0.015625, 0.3, -1.1, 0.0, 0.0, 0.0);
    variable hist : reals_t(0 to 3) := (others => 0.0);
    variable expected, got : real;
    variable worst : real := 0.0;
    variable xq : sfixed(1 downto -6);
  begin
    for n in input'range loop
      xq := to_sfixed(input(n), xq);
      x <= xq;
      wait until rising_edge(clk);
      -- The DUT registers its taps and output on the same edge: y lags the taps by one sample.
      wait for 1 ns;
      expected := 0.0;
      for i in 0 to 3 loop
        expected := expected + hist(i) * c(i);
      end loop;
      got := to_real(y);
      worst := realmax(worst, abs (got - expected));
      if abs (got - expected) > 2.0 ** (-8) then
        report "sample " & integer'image(n) & ": y " & to_string(got) & " expected " & to_string(expected)
          severity error;
      end if;
      report "n " & integer'image(n) & " x " & to_string(xq) & " (" & real'image(to_real(xq)) & ") y " &
        to_string(y) & " = " & real'image(got);
      hist := to_real(xq) & hist(0 to 2);
    end loop;
    report "worst error " & real'image(worst) & ", saturate " & to_string(resize(to_sfixed(7.9, 3, -4), 2, -2)) &
      " wrap " & to_string(resize(to_sfixed(7.9, 3, -4), 2, -2, fixed_wrap, fixed_truncate));
    running <= false;
    wait;
  end process;
end architecture;
