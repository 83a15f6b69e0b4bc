library ieee;
use ieee.std_logic_1164.all;
use work.fixed_trunc_pkg.all;
use work.coef_pkg.all;

-- Two low-pass stages, each followed by a decimation by two.
entity dsp_top is
  generic (TAPS1 : positive := 15; TAPS2 : positive := 11; IN_LOW : integer := -11);
  port (
    clk, rst : in std_logic;
    x_valid  : in std_logic;
    x        : in sfixed(0 downto IN_LOW);
    y_valid  : out std_logic;
    y        : out sfixed(0 downto IN_LOW));
end entity;

architecture struct of dsp_top is
  constant H1 : real_vector := lowpass(TAPS1, 0.2);
  constant H2 : real_vector := lowpass(TAPS2, 0.22);
  signal f1, d1, f2 : sfixed(0 downto IN_LOW);
  signal f1_v, d1_v, f2_v : std_logic;
begin
  stage1 : entity work.fir_sfixed
    generic map (COEFS => H1, IN_HIGH => 0, IN_LOW => IN_LOW)
    port map (clk, rst, x_valid, x, f1_v, f1);
  dec1 : entity work.decimator
    generic map (FACTOR => 2)
    port map (clk, rst, f1_v, f1, d1_v, d1);
  stage2 : entity work.fir_sfixed
    generic map (COEFS => H2, IN_HIGH => 0, IN_LOW => IN_LOW)
    port map (clk, rst, d1_v, d1, f2_v, f2);
  dec2 : entity work.decimator
    generic map (FACTOR => 2)
    port map (clk => clk, rst => rst, x_valid => f2_v, x => f2, y_valid => y_valid, y => y);
end architecture;
