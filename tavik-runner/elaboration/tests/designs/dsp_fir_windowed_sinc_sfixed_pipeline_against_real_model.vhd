-- A 16-tap low-pass FIR filter in sfixed, coefficients from a Hamming-windowed sinc, fed two tones and
-- noise; the output is checked against a real-valued model of the same filter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

package fir_coeffs is
  constant taps : positive := 16;
  subtype coeff_t is sfixed(1 downto -15);
  type coeff_vec is array (0 to taps - 1) of coeff_t;
  type real_vec is array (0 to taps - 1) of real;
  function design_lowpass(cutoff : real) return real_vec;
  function quantise(r : real_vec) return coeff_vec;
end package;

package body fir_coeffs is
  function design_lowpass(cutoff : real) return real_vec is
    variable h : real_vec;
    variable m, sum : real := 0.0;
  begin
    for i in h'range loop
      m := real(i) - real(taps - 1) / 2.0;
      h(i) := sin(MATH_2_PI * cutoff * m) / (MATH_PI * m) *
              (0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(taps - 1)));
      sum := sum + h(i);
    end loop;
    for i in h'range loop
      h(i) := h(i) / sum;
    end loop;
    return h;
  end function;
  function quantise(r : real_vec) return coeff_vec is
    variable c : coeff_vec;
  begin
    for i in r'range loop
      c(i) := to_sfixed(r(i), coeff_t'high, coeff_t'low);
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use work.fir_coeffs.all;

entity fir is
  generic (coeffs : coeff_vec);
  port (clk : in std_logic;
        x : in sfixed(1 downto -14);
        y : out sfixed(1 downto -14));
end entity;

architecture rtl of fir is
  type delay_t is array (0 to taps - 1) of sfixed(1 downto -14);
  signal delay : delay_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(6 downto -29);
  begin
    if rising_edge(clk) then
      delay <= x & delay(0 to taps - 2);
      acc := (others => '0');
      for i in 0 to taps - 1 loop
        acc := resize(acc + coeffs(i) * delay(i), acc'high, acc'low, fixed_wrap, fixed_truncate);
      end loop;
      y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.fir_coeffs.all;

entity tb is
end entity;

architecture sim of tb is
  constant model : real_vec := design_lowpass(0.1);
  constant samples : positive := 3000;
  signal clk : std_logic := '0';
  signal x, y : sfixed(1 downto -14) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.fir generic map (coeffs => quantise(model)) port map (clk, x, y);

  process
    type history_t is array (0 to taps) of real;
    variable hist : history_t := (others => 0.0);
    variable s1, s2 : positive := 11;
    variable r, v, ref, err, err_max, power_in, power_out : real := 0.0;
  begin
    for n in 0 to samples - 1 loop
      uniform(s1, s2, r);
      v := 0.4 * sin(MATH_2_PI * 0.02 * real(n)) + 0.3 * sin(MATH_2_PI * 0.35 * real(n)) + 0.1 * (r - 0.5);
      x <= to_sfixed(v, 1, -14);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      -- the registered output is the filter over the samples before this one
      hist := to_real(x) & hist(0 to taps - 1);
      ref := 0.0;
      for i in 0 to taps - 1 loop
        ref := ref + model(i) * hist(i + 1);
      end loop;
      err := abs (to_real(y) - ref);
      err_max := realmax(err_max, err);
      if n >= 100 then
        power_in := power_in + v * v;
        power_out := power_out + to_real(y) ** 2;
      end if;
      if n mod 500 = 0 then
        report "n=" & integer'image(n) & " y=" & to_string(y) & " ref=" & to_string(ref, "%.5f");
      end if;
    end loop;
    report "max error " & to_string(err_max, "%.6f") & " below 1e-3 " & boolean'image(err_max < 1.0e-3);
    report "power ratio " & to_string(power_out / power_in, "%.3f");
    done <= true;
    wait;
  end process;
end architecture;
