-- Transposed-form FIR filter on sfixed samples: the coefficient array
-- is a generic of reals (designed as a windowed sinc with math_real at
-- elaboration in the bench) converted to sfixed inside the filter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

package fir_types is
  type real_vector_t is array (natural range <>) of real;
  subtype sample_t is sfixed(1 downto -10);
  subtype coef_t is sfixed(1 downto -14);
  subtype acc_t is sfixed(5 downto -24);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.fir_types.all;

entity fir_transposed is
  generic (COEFS : real_vector_t);
  port (clk : in std_logic; x : in sample_t; y : out sample_t);
end entity;

architecture rtl of fir_transposed is
  constant N : positive := COEFS'length;
  type coef_array is array (0 to N - 1) of coef_t;
  type acc_array is array (0 to N - 1) of acc_t;
  function quantise return coef_array is
    variable c : coef_array;
  begin
    for i in c'range loop
      c(i) := to_sfixed(COEFS(COEFS'low + i), coef_t'high, coef_t'low);
    end loop;
    return c;
  end function;
  constant C : coef_array := quantise;
  signal z : acc_array := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      for i in 0 to N - 2 loop
        z(i) <= resize(z(i + 1) + x * C(i), acc_t'high, acc_t'low);
      end loop;
      z(N - 1) <= resize(x * C(N - 1), acc_t'high, acc_t'low);
    end if;
  end process;
  y <= resize(z(0), sample_t'high, sample_t'low, fixed_saturate, fixed_round);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.fir_types.all;

entity tb is
end entity;

architecture bench of tb is
  constant TAPS : positive := 7;
  function design_lowpass (n : positive; cutoff : real) return real_vector_t is
    variable h : real_vector_t(0 to n - 1);
    variable m, sum : real := 0.0;
  begin
    for i in h'range loop
      m := real(i) - real(n - 1) / 2.0;
      if m = 0.0 then
        h(i) := 2.0 * cutoff;
      else
        h(i) := sin(MATH_2_PI * cutoff * m) / (MATH_PI * m);
      end if;
      h(i) := h(i) * (0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(n - 1)));
      sum := sum + h(i);
    end loop;
    for i in h'range loop
      h(i) := h(i) / sum;
    end loop;
    return h;
  end function;
  constant H : real_vector_t := design_lowpass(TAPS, 0.2);

  signal clk : std_logic := '0';
  signal x, y : sample_t := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fir_transposed generic map (COEFS => H) port map (clk, x, y);

  process
    variable dc : real;
  begin
    for i in H'range loop
      report "h(" & integer'image(i) & ") * 1e4 = " & integer'image(integer(H(i) * 1.0e4));
    end loop;
    -- impulse response
    x <= to_sfixed(0.5, x);
    wait until rising_edge(clk);
    x <= (others => '0');
    for i in 0 to TAPS - 1 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "impulse out " & integer'image(i) & ": " & to_string(y);
    end loop;
    -- step response settles to the DC gain
    x <= to_sfixed(0.75, x);
    for i in 0 to TAPS + 2 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    dc := to_real(y);
    report "step settles at " & real'image(dc);
    assert abs (dc - 0.75) < 0.01 report "DC gain off" severity error;
    running <= false;
    wait;
  end process;
end architecture;
