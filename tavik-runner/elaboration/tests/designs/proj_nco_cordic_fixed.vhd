library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
library dsp_math;
use dsp_math.fixed_util_pkg.all;
library dsp_core;

entity tb is
  generic (
    PHASE_W : positive := 20;
    SAMPLES : positive := 300
  );
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;

  type nco_cfg_t is record
    data_frac  : positive;
    angle_frac : positive;
    iter       : positive;
    tuning     : natural;
    tolerance  : natural;   -- in units of the last bit
  end record;
  type nco_cfg_array_t is array (natural range <>) of nco_cfg_t;

  constant CONFIGS : nco_cfg_array_t := (
    (data_frac => 14, angle_frac => 16, iter => 14, tuning => 2 ** PHASE_W / 50 + 7, tolerance => 4),
    (data_frac => 10, angle_frac => 12, iter => 10, tuning => 2 ** PHASE_W / 9, tolerance => 3),
    (data_frac => 7, angle_frac => 9, iter => 6, tuning => 2 ** (PHASE_W - 1) - 12345, tolerance => 5)
  );

  signal clk    : std_logic := '0';
  signal rst    : std_logic := '1';
  signal enable : std_logic := '0';
  signal finished : std_logic_vector(CONFIGS'range) := (others => '0');
begin
  clk <= not clk after PERIOD / 2 when finished /= (finished'range => '1');

  process
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    enable <= '1';
    wait;
  end process;

  gen : for k in CONFIGS'range generate
    constant CFG : nco_cfg_t := CONFIGS(k);
    signal valid     : std_logic;
    signal phase     : unsigned(PHASE_W - 1 downto 0);
    signal cos_v     : sfixed(1 downto -CFG.data_frac);
    signal sin_v     : sfixed(1 downto -CFG.data_frac);
  begin
    dut : entity dsp_core.nco
      generic map (PHASE_W => PHASE_W, DATA_FRAC => CFG.data_frac, ANGLE_FRAC => CFG.angle_frac,
                   ITER => CFG.iter)
      port map (clk => clk, rst => rst, enable => enable, tuning => to_unsigned(CFG.tuning, PHASE_W),
                valid => valid, phase_out => phase, cos_out => cos_v, sin_out => sin_v);

    check : process
      variable n          : natural := 0;
      variable theta      : real;
      variable ec, es     : natural;
      variable worst      : natural := 0;
      variable worst_at   : natural := 0;
      variable over       : natural := 0;
      variable crossings  : natural := 0;
      variable last_sign  : std_logic := '0';
      variable mag2       : real;
      variable mag_low, mag_high : real;
    begin
      mag_low  := 2.0;
      mag_high := 0.0;
      while n < SAMPLES loop
        wait until rising_edge(clk);
        if valid = '1' then
          theta := MATH_2_PI * real(to_integer(phase)) / 2.0 ** PHASE_W;
          ec := lsb_error(cos_v, cos(theta));
          es := lsb_error(sin_v, sin(theta));
          if maximum(ec, es) > worst then
            worst    := maximum(ec, es);
            worst_at := n;
          end if;
          if maximum(ec, es) > CFG.tolerance then
            over := over + 1;
          end if;
          if n > 0 and sin_v(sin_v'high) /= last_sign then
            crossings := crossings + 1;
          end if;
          last_sign := sin_v(sin_v'high);
          mag2 := to_real(cos_v) ** 2 + to_real(sin_v) ** 2;
          mag_low  := minimum(mag_low, mag2);
          mag_high := maximum(mag_high, mag2);
          if n < 3 or n = 100 then
            report "nco " & integer'image(k) & " sample " & integer'image(n) & ": phase "
              & integer'image(to_integer(phase)) & " cos " & image(cos_v) & " sin " & image(sin_v);
          end if;
          n := n + 1;
        end if;
      end loop;
      report "nco " & integer'image(k) & " (" & integer'image(CFG.data_frac) & " fraction bits, "
        & integer'image(CFG.iter) & " iterations): worst error " & integer'image(worst) & " lsb at sample "
        & integer'image(worst_at) & ", " & integer'image(over) & " over " & integer'image(CFG.tolerance)
        & ", sign changes " & integer'image(crossings) & ", |v|^2 in ["
        & integer'image(integer(floor(mag_low * 1000.0))) & ", "
        & integer'image(integer(ceil(mag_high * 1000.0))) & "]e-3";
      assert over = 0 report "nco " & integer'image(k) & " out of tolerance" severity error;
      finished(k) <= '1';
      wait;
    end process;
  end generate;
end architecture;
