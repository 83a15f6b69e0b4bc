-- A transposed-form FIR filter and a first-order IIR smoother on sfixed, fed with a sampled sine
-- and a step, each output compared against a real-valued model of the same filter; two decimators
-- whose accumulators overflow on the step, one saturating and one wrapping, against a model of each.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

package dsp_pkg is
  subtype sample_t is sfixed(1 downto -14);
  subtype coef_t is sfixed(1 downto -14);
  subtype acc_t is sfixed(5 downto -20);
  type coefs_t is array (natural range <>) of real;
  type sample_array_t is array (natural range <>) of sample_t;

  constant TAPS : coefs_t := (0.0625, 0.125, 0.1875, 0.25, 0.1875, 0.125, 0.0625);
  function to_sample(x : real) return sample_t;
end package;

package body dsp_pkg is
  function to_sample(x : real) return sample_t is
  begin
    return to_sfixed(x, sample_t'high, sample_t'low);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.dsp_pkg.all;

entity fir is
  generic (COEFS : coefs_t);
  port (
    clk, rst : in std_logic;
    en       : in std_logic;
    x        : in sample_t;
    y        : out sample_t
  );
end entity;

architecture transposed of fir is
  type acc_array_t is array (COEFS'range) of acc_t;
  signal z : acc_array_t := (others => (others => '0'));
begin
  process (clk)
    variable prod : acc_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        z <= (others => (others => '0'));
      elsif en = '1' then
        for i in COEFS'range loop
          prod := resize(x * to_sfixed(COEFS(i), coef_t'high, coef_t'low), acc_t'high, acc_t'low);
          if i = COEFS'high then
            z(i) <= prod;
          else
            z(i) <= resize(z(i + 1) + prod, acc_t'high, acc_t'low);
          end if;
        end loop;
      end if;
    end if;
  end process;
  y <= resize(z(COEFS'low), sample_t'high, sample_t'low);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.dsp_pkg.all;

entity iir1 is
  generic (ALPHA : real := 0.25);
  port (
    clk, rst : in std_logic;
    en       : in std_logic;
    x        : in sample_t;
    y        : out sample_t
  );
end entity;

architecture rtl of iir1 is
  constant A : coef_t := to_sfixed(ALPHA, coef_t'high, coef_t'low);
  signal state : sample_t := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '0');
      elsif en = '1' then
        -- state += alpha * (x - state)
        state <= resize(state + A * (x - state), state, fixed_saturate, fixed_round);
      end if;
    end if;
  end process;
  y <= state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.dsp_pkg.all;

-- Sums FACTOR samples in an accumulator as wide as a sample, saturating or wrapping, and gives
-- the sum divided by FACTOR.
entity decimator is
  generic (FACTOR_LOG2 : natural := 2; SATURATE : boolean := true);
  port (
    clk, rst : in std_logic;
    en       : in std_logic;
    x        : in sample_t;
    y        : out sample_t;
    valid    : out std_logic
  );
end entity;

architecture rtl of decimator is
  function overflow_style return fixed_overflow_style_type is
  begin
    if SATURATE then
      return fixed_saturate;
    end if;
    return fixed_wrap;
  end function;
  constant STYLE : fixed_overflow_style_type := overflow_style;
  signal acc : sample_t := (others => '0');
  signal n : natural range 0 to 2 ** FACTOR_LOG2 - 1 := 0;
begin
  process (clk)
    variable sum : sample_t;
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        acc <= (others => '0');
        n <= 0;
      elsif en = '1' then
        sum := resize(acc + x, sum, STYLE, fixed_truncate);
        if n = 2 ** FACTOR_LOG2 - 1 then
          y <= resize(scalb(sum, -FACTOR_LOG2), y, fixed_saturate, fixed_truncate);
          valid <= '1';
          acc <= (others => '0');
          n <= 0;
        else
          acc <= sum;
          n <= n + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.dsp_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant N_SAMPLES : natural := 96;
  constant TOLERANCE : real := 0.0005;

  signal clk  : std_logic := '0';
  signal rst  : std_logic := '1';
  signal en   : std_logic := '0';
  signal x    : sample_t := (others => '0');
  signal y_fir, y_iir : sample_t;
  signal stop : boolean := false;
  signal y_sat, y_wrap : sample_t;
  signal v_sat, v_wrap : std_logic;

  function stimulus(n : natural) return real is
  begin
    if n < 48 then
      return 0.8 * sin(MATH_2_PI * real(n) / 16.0);
    elsif n < 72 then
      return 0.5;
    else
      return -0.75;
    end if;
  end function;
begin
  clk <= not clk after 5 ns when not stop;

  u_fir : entity work.fir generic map (COEFS => TAPS)
    port map (clk => clk, rst => rst, en => en, x => x, y => y_fir);
  u_iir : entity work.iir1 generic map (ALPHA => 0.25)
    port map (clk => clk, rst => rst, en => en, x => x, y => y_iir);

  u_sat : entity work.decimator generic map (FACTOR_LOG2 => 2, SATURATE => true)
    port map (clk => clk, rst => rst, en => en, x => x, y => y_sat, valid => v_sat);
  u_wrap : entity work.decimator generic map (FACTOR_LOG2 => 2, SATURATE => false)
    port map (clk => clk, rst => rst, en => en, x => x, y => y_wrap, valid => v_wrap);

  -- A real-valued model of both decimators: the same sums, clamped or wrapped after each addition.
  decimation_model : process
    constant TOP : real := 2.0 - 2.0 ** (-14);
    variable sum_sat, sum_wrap : real := 0.0;
    variable k, outputs, wrong : natural := 0;
    variable ref_sat, ref_wrap : real;

    function wrap(v : real) return real is
    begin
      if v >= 2.0 then
        return v - 4.0;
      elsif v < -2.0 then
        return v + 4.0;
      end if;
      return v;
    end function;

    function quantise_down(v : real) return real is
    begin
      return floor(v * 2.0 ** 14) / 2.0 ** 14;
    end function;
  begin
    wait until rst = '0';
    loop
      wait until rising_edge(clk);
      exit when en = '0' and k > 0;
      next when en = '0';
      sum_sat := realmin(TOP, realmax(-2.0, sum_sat + to_real(x)));
      sum_wrap := wrap(sum_wrap + to_real(x));
      k := k + 1;
      if k mod 4 = 0 then
        ref_sat := quantise_down(sum_sat / 4.0);
        ref_wrap := quantise_down(sum_wrap / 4.0);
        wait until v_sat = '1' and v_wrap = '1';
        outputs := outputs + 1;
        if to_real(y_sat) /= ref_sat or to_real(y_wrap) /= ref_wrap then
          wrong := wrong + 1;
          report "decimated " & integer'image(outputs) & ": saturating " & to_string(to_real(y_sat), 6)
            & " (model " & to_string(ref_sat, 6) & "), wrapping " & to_string(to_real(y_wrap), 6)
            & " (model " & to_string(ref_wrap, 6) & ")" severity error;
        elsif y_sat /= y_wrap then
          report "decimated " & integer'image(outputs) & " overflowed: saturating " & to_hstring(y_sat)
            & ", wrapping " & to_hstring(y_wrap);
        end if;
        sum_sat := 0.0;
        sum_wrap := 0.0;
      end if;
    end loop;
    wait for 2 ns;
    report integer'image(outputs) & " decimated outputs, " & integer'image(wrong) & " wrong";
    wait;
  end process;

  drive : process
  begin
    wait for 12 ns;
    rst <= '0';
    for n in 0 to N_SAMPLES - 1 loop
      wait until falling_edge(clk);
      x  <= to_sample(stimulus(n));
      en <= '1';
    end loop;
    wait until falling_edge(clk);
    en <= '0';
    wait for 30 ns;
    stop <= true;
    wait;
  end process;

  model : process
    type hist_t is array (TAPS'range) of real;
    variable hist : hist_t := (others => 0.0);
    variable ref_fir, ref_iir, xin : real := 0.0;
    variable err_fir, err_iir, worst_fir, worst_iir : real := 0.0;
    variable errors, n : natural := 0;
    variable x_q : real;
  begin
    wait until rst = '0';
    loop
      wait until rising_edge(clk);
      exit when en = '0' and n > 0;
      if en = '1' then
        x_q := to_real(x);
        hist := x_q & hist(hist'low to hist'high - 1);
        ref_fir := 0.0;
        for i in TAPS'range loop
          ref_fir := ref_fir + TAPS(i) * hist(i);
        end loop;
        ref_iir := ref_iir + 0.25 * (x_q - ref_iir);
        n := n + 1;
        wait for 1 ns;
        err_fir := abs (to_real(y_fir) - ref_fir);
        err_iir := abs (to_real(y_iir) - ref_iir);
        worst_fir := realmax(worst_fir, err_fir);
        worst_iir := realmax(worst_iir, err_iir);
        if err_fir > TOLERANCE or err_iir > TOLERANCE then
          errors := errors + 1;
          report "sample " & integer'image(n) & ": fir " & real'image(to_real(y_fir)) & " ref "
            & real'image(ref_fir) & ", iir " & real'image(to_real(y_iir)) & " ref " & real'image(ref_iir)
            severity error;
        end if;
        if n mod 16 = 0 then
          report "sample " & integer'image(n) & " fir=" & to_string(y_fir) & " iir=" & to_hstring(y_iir)
            & " x=" & to_string(to_real(x), 5);
        end if;
      end if;
    end loop;
    report "worst fir error " & to_string(worst_fir, 6) & ", worst iir error " & to_string(worst_iir, 6)
      & ", " & integer'image(errors) & " samples out of tolerance";
    assert errors = 0 severity failure;
    wait;
  end process;
end architecture;
