-- A phasor rotator in signed fixed point (a complex multiply by a constant rotation each clock, rounded
-- back to 16 bits), checked every clock period against a behavioural model in math_complex, as a reference
-- model in a test bench does: the model predicts the next output with complex "*", takes the output apart
-- into ABS and ARG and rebuilds it with EXP (COS and SIN of math_real underneath); CYCLES periods.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity rotator is
  generic (STEP_RE : integer := 32728; STEP_IM : integer := 1607);
  port (clk, rst : in std_logic; re, im : out signed(15 downto 0));
end entity;
architecture rtl of rotator is
  signal x, y : signed(15 downto 0) := (others => '0');
begin
  process (clk)
    variable pr, pi : signed(32 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        x <= to_signed(30000, 16); y <= (others => '0');
      else
        pr := resize(x * to_signed(STEP_RE, 16), 33) - resize(y * to_signed(STEP_IM, 16), 33);
        pi := resize(x * to_signed(STEP_IM, 16), 33) + resize(y * to_signed(STEP_RE, 16), 33);
        x <= resize(shift_right(pr + 16384, 15), 16);
        y <= resize(shift_right(pi + 16384, 15), 16);
      end if;
    end if;
  end process;
  re <= x; im <= y;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use ieee.math_real.all; use ieee.math_complex.all;
entity tb is generic (CYCLES : natural := 20000); end entity;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal re, im : signed(15 downto 0);
begin
  dut : entity work.rotator port map (clk, rst, re, im);
  process
    constant STEP : complex := (32728.0 / 32768.0, 1607.0 / 32768.0);
    variable model, rebuilt, got : complex;
    variable worst, drift : real := 0.0;
  begin
    rst <= '1';
    clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
    rst <= '0';
    model := complex'(30000.0, 0.0) * STEP;
    for i in 1 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      got := (real(to_integer(re)), real(to_integer(im)));
      worst := realmax(worst, abs (got - model));
      rebuilt := abs (got) * exp(complex'(0.0, arg(got)));
      drift := realmax(drift, abs (rebuilt - got));
      model := got * STEP;
    end loop;
    report "error below 2: " & boolean'image(worst < 2.0) & ", polar round trip below 1e-3: "
      & boolean'image(drift < 1.0e-3);
    wait;
  end process;
end architecture;
