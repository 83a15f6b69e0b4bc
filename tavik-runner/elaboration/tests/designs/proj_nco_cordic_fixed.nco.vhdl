library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
library dsp_math;
use dsp_math.fixed_util_pkg.all;

-- A numerically controlled oscillator: a phase accumulator of PHASE_W bits and a CORDIC giving cos and
-- sin of each phase. Phases in the two outer quarters are turned by a half turn and the result negated.
entity nco is
  generic (
    PHASE_W    : positive := 24;
    DATA_FRAC  : positive := 14;
    ANGLE_FRAC : positive := 16;
    ITER       : positive := 14
  );
  port (
    clk       : in  std_logic;
    rst       : in  std_logic;
    enable    : in  std_logic;
    tuning    : in  unsigned(PHASE_W - 1 downto 0);
    valid     : out std_logic;
    phase_out : out unsigned(PHASE_W - 1 downto 0);
    cos_out   : out sfixed(1 downto -DATA_FRAC);
    sin_out   : out sfixed(1 downto -DATA_FRAC)
  );
end entity;

architecture rtl of nco is
  package tables is new dsp_math.cordic_tables_gpkg generic map (ITER => ITER);

  constant X_START : sfixed(1 downto -DATA_FRAC) := to_sfixed(tables.inverse_gain, 1, -DATA_FRAC);
  constant ZERO    : sfixed(1 downto -DATA_FRAC) := (others => '0');

  signal acc       : unsigned(PHASE_W - 1 downto 0) := (others => '0');
  signal folded    : unsigned(PHASE_W - 1 downto 0);
  signal angle     : sfixed(2 downto -ANGLE_FRAC);
  signal tag_in, tag_out : std_logic_vector(PHASE_W downto 0);
  signal in_valid, out_valid : std_logic;
  signal x, y      : sfixed(1 downto -DATA_FRAC);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc      <= (others => '0');
        in_valid <= '0';
      else
        in_valid <= enable;
        if enable = '1' then
          acc <= acc + tuning;
        end if;
      end if;
    end if;
  end process;

  folded <= (not acc(PHASE_W - 1)) & acc(PHASE_W - 2 downto 0) when acc(PHASE_W - 1) /= acc(PHASE_W - 2)
            else acc;
  angle  <= phase_to_angle(folded, 2, -ANGLE_FRAC);
  tag_in <= (acc(PHASE_W - 1) xor acc(PHASE_W - 2)) & std_logic_vector(acc);

  rotator : entity work.cordic_rotator
    generic map (DATA_FRAC => DATA_FRAC, ANGLE_FRAC => ANGLE_FRAC, ITER => ITER, TAG_W => PHASE_W + 1)
    port map (clk => clk, valid_in => in_valid, x_in => X_START, y_in => ZERO, angle => angle,
              tag_in => tag_in, valid_out => out_valid, x_out => x, y_out => y, tag_out => tag_out);

  valid     <= out_valid;
  phase_out <= unsigned(tag_out(PHASE_W - 1 downto 0));
  cos_out   <= resize(-x, 1, -DATA_FRAC) when tag_out(PHASE_W) = '1' else x;
  sin_out   <= resize(-y, 1, -DATA_FRAC) when tag_out(PHASE_W) = '1' else y;
end architecture;
