-- Direct-form I biquad on sfixed with coefficients from real constants,
-- resize with rounding and saturation in the accumulator, checked against a
-- real-valued model and for saturation at full-scale input.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity biquad is
  generic (
    B0, B1, B2, A1, A2 : real);
  port (
    clk : in std_logic;
    en : in std_logic;
    x : in sfixed(0 downto -11);
    y : out sfixed(0 downto -11));
end entity;

architecture df1 of biquad is
  subtype sample_t is sfixed(0 downto -11);
  subtype coef_t is sfixed(1 downto -14);
  subtype acc_t is sfixed(4 downto -22);
  constant CB0 : coef_t := to_sfixed(B0, coef_t'high, coef_t'low);
  constant CB1 : coef_t := to_sfixed(B1, coef_t'high, coef_t'low);
  constant CB2 : coef_t := to_sfixed(B2, coef_t'high, coef_t'low);
  constant CA1 : coef_t := to_sfixed(A1, coef_t'high, coef_t'low);
  constant CA2 : coef_t := to_sfixed(A2, coef_t'high, coef_t'low);
  signal x1, x2, y1, y2 : sample_t := (others => '0');
begin
  process (clk)
    variable acc : acc_t;
    variable yn : sample_t;
  begin
    if rising_edge(clk) and en = '1' then
      acc := resize(CB0 * x + CB1 * x1 + CB2 * x2 - CA1 * y1 - CA2 * y2, acc_t'high, acc_t'low);
      yn := resize(acc, yn'high, yn'low, fixed_saturate, fixed_round);
      x2 <= x1;
      x1 <= x;
      y2 <= y1;
      y1 <= yn;
      y <= yn;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  -- low-pass, unity gain at DC
  constant B0 : real := 0.0675;
  constant B1 : real := 0.1349;
  constant B2 : real := 0.0675;
  constant A1 : real := -1.1430;
  constant A2 : real := 0.4128;
  signal clk, en : std_logic := '0';
  signal x, y : sfixed(0 downto -11) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.biquad
    generic map (B0 => B0, B1 => B1, B2 => B2, A1 => A1, A2 => A2)
    port map (clk => clk, en => en, x => x, y => y);

  process
    variable mx1, mx2, my1, my2, my, xin : real := 0.0;
    variable worst : real := 0.0;
    variable peak : real := -1.0;
  begin
    en <= '1';
    for n in 0 to 59 loop
      if n < 40 then
        xin := 0.5 * sin(MATH_2_PI * real(n) / 16.0) + 0.25;
      else
        xin := 0.99;
      end if;
      x <= to_sfixed(xin, 0, -11);
      wait until rising_edge(clk);
      wait for 1 ns;
      my := B0 * to_real(x) + B1 * mx1 + B2 * mx2 - A1 * my1 - A2 * my2;
      my := realmin(realmax(my, -1.0), 1.0 - 2.0 ** (-11));
      mx2 := mx1; mx1 := to_real(x);
      my2 := my1; my1 := to_real(y);
      worst := realmax(worst, abs (my - to_real(y)));
      peak := realmax(peak, to_real(y));
    end loop;
    report "biquad: worst deviation below 2**-8: " & boolean'image(worst < 2.0 ** (-8));
    report "biquad: settled output " & to_string(y) & " peak " & real'image(peak);
    -- saturation: a full-scale step through a resonant filter overshoots
    x <= to_sfixed(-1.0, 0, -11);
    wait until rising_edge(clk);
    x <= to_sfixed(0.999, 0, -11);
    for n in 1 to 6 loop
      wait until rising_edge(clk);
    end loop;
    report "biquad: output after step " & to_string(y);
    running <= false;
    wait;
  end process;
end architecture;
