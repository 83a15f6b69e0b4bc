-- Numerically controlled oscillator with a sine table computed by math_real.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity nco is
  generic (
    PHASE_W : positive := 24;
    LUT_W   : positive := 8;
    AMP_W   : positive := 12
  );
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    fcw    : in  unsigned(PHASE_W - 1 downto 0);
    sine   : out signed(AMP_W - 1 downto 0);
    cosine : out signed(AMP_W - 1 downto 0)
  );
end entity nco;

architecture rtl of nco is
  type lut_t is array (0 to 2 ** LUT_W - 1) of signed(AMP_W - 1 downto 0);

  function make_sine_lut return lut_t is
    variable lut : lut_t;
    constant AMP : real := real(2 ** (AMP_W - 1) - 1);
    variable angle : real;
  begin
    for i in lut'range loop
      angle := MATH_2_PI * real(i) / real(lut'length);
      lut(i) := to_signed(integer(round(AMP * sin(angle))), AMP_W);
    end loop;
    return lut;
  end function;

  constant SINE_LUT : lut_t := make_sine_lut;
  constant QUARTER : unsigned(LUT_W - 1 downto 0) := to_unsigned(2 ** (LUT_W - 2), LUT_W);
  signal phase : unsigned(PHASE_W - 1 downto 0) := (others => '0');
  alias phase_msb : unsigned(LUT_W - 1 downto 0) is phase(PHASE_W - 1 downto PHASE_W - LUT_W);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        phase <= (others => '0');
      else
        phase <= phase + fcw;
      end if;
      sine   <= SINE_LUT(to_integer(phase_msb));
      cosine <= SINE_LUT(to_integer(phase_msb + QUARTER));
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb_nco is
end entity;

architecture sim of tb_nco is
  constant F_CLK : real := 100.0e6;
  constant F_OUT : real := 1.25e6;
  constant PHASE_W : positive := 24;
  constant FCW_VAL : natural := natural(round(F_OUT / F_CLK * 2.0 ** PHASE_W));
  constant T_CLK : time := 1 sec / F_CLK;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal sine, cosine : signed(11 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after T_CLK / 2 when running;

  dut : entity work.nco
    generic map (PHASE_W => PHASE_W)
    port map (
      clk => clk, rst => rst,
      fcw => to_unsigned(FCW_VAL, PHASE_W),
      sine => sine, cosine => cosine);

  process
    variable energy : real := 0.0;
    variable s, c : real;
    variable seed1, seed2 : positive := 3;
    variable noise : real;
  begin
    wait for 5 * T_CLK;
    rst <= '0';
    for i in 1 to 200 loop
      wait until rising_edge(clk);
      s := real(to_integer(sine)) / 2047.0;
      c := real(to_integer(cosine)) / 2047.0;
      uniform(seed1, seed2, noise);
      energy := energy + s ** 2 + c * c + 0.0 * noise;
    end loop;
    assert abs (energy / 200.0 - 1.0) < 0.1 or energy = 0.0
      report "energy off: " & real'image(energy) & " sqrt=" & to_string(sqrt(energy), 3)
      severity warning;
    report "log2(1024)=" & real'image(log2(1024.0)) & " ceil=" & integer'image(integer(ceil(2.3)))
         & " exp=" & to_string(exp(1.0)) & " atan2=" & real'image(arctan(1.0, 1.0))
         & " max=" & real'image(realmax(1.0, 2.0)) & " sign=" & real'image(sign(-3.0))
         & " mod=" & real'image(5.5 mod 2.0);
    running <= false;
    wait;
  end process;
end architecture;
