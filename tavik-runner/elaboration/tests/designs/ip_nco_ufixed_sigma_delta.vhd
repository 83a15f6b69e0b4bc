-- A numerically controlled oscillator with a ufixed phase accumulator that
-- wraps (fixed_wrap), a quarter-wave sine table from math_real, and a
-- first-order sigma-delta DAC on ufixed whose pulse density follows its input.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity nco is
  generic (TABLE_BITS : positive := 6);
  port (
    clk : in std_logic;
    step : in ufixed(-1 downto -16);      -- phase increment in turns
    sine : out sfixed(0 downto -11);
    phase_out : out ufixed(-1 downto -16));
end entity;

architecture table of nco is
  constant N : positive := 2 ** TABLE_BITS;
  type table_t is array (0 to N - 1) of sfixed(0 downto -11);
  function quarter_wave return table_t is
    variable t : table_t;
  begin
    for i in t'range loop
      t(i) := to_sfixed(sin(MATH_PI_OVER_2 * (real(i) + 0.5) / real(N)) * 0.999, 0, -11);
    end loop;
    return t;
  end function;
  constant QUARTER : table_t := quarter_wave;
  signal phase : ufixed(-1 downto -16) := (others => '0');
begin
  phase_out <= phase;
  process (clk)
    variable code : unsigned(TABLE_BITS + 1 downto 0);
    variable index : natural range 0 to N - 1;
    variable value : sfixed(0 downto -11);
  begin
    if rising_edge(clk) then
      phase <= resize(phase + step, phase'high, phase'low, fixed_wrap, fixed_truncate);
      code := unsigned(to_slv(phase(-1 downto -(TABLE_BITS + 2))));
      index := to_integer(code(TABLE_BITS - 1 downto 0));
      if code(TABLE_BITS) = '1' then
        index := N - 1 - index;     -- second and fourth quarters run backwards
      end if;
      value := QUARTER(index);
      if code(TABLE_BITS + 1) = '1' then
        value := resize(-value, 0, -11);
      end if;
      sine <= value;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity sigma_delta is
  port (clk : in std_logic; level : in ufixed(-1 downto -8); bit_out : out std_logic);
end entity;

architecture first_order of sigma_delta is
  signal acc : ufixed(0 downto -8) := (others => '0');
begin
  bit_out <= acc(0);
  process (clk)
    variable fraction : ufixed(0 downto -8);
  begin
    if rising_edge(clk) then
      -- keep the fraction, let the carry out become the output bit
      fraction := acc;
      fraction(0) := '0';
      acc <= resize(fraction + level, 0, -8, fixed_wrap, fixed_truncate);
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
  signal clk : std_logic := '0';
  signal step, phase : ufixed(-1 downto -16);
  signal sine : sfixed(0 downto -11);
  signal level : ufixed(-1 downto -8) := (others => '0');
  signal pdm : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  osc : entity work.nco port map (clk, step, sine, phase);
  dac : entity work.sigma_delta port map (clk, level, pdm);

  process
    variable worst, peak, ideal : real := 0.0;
    variable ones : natural;
    variable ph : real;
  begin
    step <= to_ufixed(1.0 / 40.0, -1, -16);
    wait until rising_edge(clk);
    for i in 1 to 100 loop
      ph := to_real(phase);
      wait until rising_edge(clk);
      wait for 1 ns;
      -- sine shows the phase of two edges back
      ideal := sin(MATH_2_PI * ph);
      if i > 2 then
        worst := realmax(worst, abs (to_real(sine) - ideal));
      end if;
      peak := realmax(peak, to_real(sine));
    end loop;
    report "nco: peak " & real'image(peak) & ", error below 0.1: " & boolean'image(worst < 0.1)
      & ", phase " & to_string(phase);
    for k in 1 to 3 loop
      level <= to_ufixed(real(k) * 0.25 - 0.0625, -1, -8);
      ones := 0;
      for i in 1 to 64 loop
        wait until rising_edge(clk);
        if pdm = '1' then
          ones := ones + 1;
        end if;
      end loop;
      report "sigma-delta level " & to_string(level) & ": " & integer'image(ones) & "/64 ones";
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
