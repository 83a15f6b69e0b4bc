-- A four-tap FIR filter in sfixed: coefficients from reals, a delay line of samples, a full-precision
-- accumulator and an output resized with rounding and saturation; the bench feeds an impulse and a step
-- and prints the outputs as binary points and reals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity fir is
  port (
    clk : in std_logic;
    x : in sfixed(1 downto -6);
    y : out sfixed(1 downto -6)
  );
end entity fir;

architecture rtl of fir is
  subtype sample_t is sfixed(1 downto -6);
  subtype coeff_t is sfixed(0 downto -7);
  type sample_array is array (0 to 3) of sample_t;
  type coeff_array is array (0 to 3) of coeff_t;
  constant COEFFS : coeff_array := (to_sfixed(0.125, 0, -7), to_sfixed(0.375, 0, -7),
                                    to_sfixed(0.375, 0, -7), to_sfixed(-0.2, 0, -7));
  signal taps : sample_array := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(4 downto -13);
  begin
    if rising_edge(clk) then
      taps <= x & taps(0 to 2);
      acc := (others => '0');
      for i in COEFFS'range loop
        acc := resize(acc + taps(i) * COEFFS(i), acc'high, acc'low);
      end loop;
      y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x, y : sfixed(1 downto -6) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fir port map (clk => clk, x => x, y => y);

  process
    type real_array is array (natural range <>) of real;
    constant inputs : real_array := (1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, -2.0, -2.0, -2.0, -2.0);
  begin
    for i in inputs'range loop
      x <= to_sfixed(inputs(i), x);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "x=" & to_string(x) & " y=" & to_string(y) & " (" & real'image(to_real(y)) & ")";
    end loop;
    running <= false;
    wait;
  end process;
end architecture sim;
