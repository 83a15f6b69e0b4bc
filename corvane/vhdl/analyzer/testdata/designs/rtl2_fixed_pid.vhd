-- A fixed-point PID controller and a float32 scaler: sfixed/ufixed widths
-- computed with sfixed_high/sfixed_low, gains given as real generics turned
-- into fixed constants, resize with saturation and rounding, anti-windup by
-- comparison, abs/scalb/divide/reciprocal, conversions to and from
-- std_logic_vector, and a float32 stage with to_float/to_sfixed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

package r2fp_pid_pkg is
  constant IN_HI  : integer := 3;
  constant IN_LO  : integer := -12;
  constant K_HI   : integer := 7;
  constant K_LO   : integer := -8;
  subtype sample_t is sfixed(IN_HI downto IN_LO);
  subtype gain_t   is sfixed(K_HI downto K_LO);
  subtype prod_t   is sfixed(sfixed_high(IN_HI, IN_LO, '*', K_HI, K_LO)
                             downto sfixed_low(IN_HI, IN_LO, '*', K_HI, K_LO));
  subtype acc_t    is sfixed(prod_t'high + 2 downto prod_t'low);

  function to_gain (r : real) return gain_t;
  function clamp (x : acc_t; lim : real) return acc_t;
end package;

package body r2fp_pid_pkg is
  function to_gain (r : real) return gain_t is
  begin
    return to_sfixed(r, K_HI, K_LO);
  end function;

  function clamp (x : acc_t; lim : real) return acc_t is
    constant HI : acc_t := to_sfixed(lim, acc_t'high, acc_t'low);
    constant LO : acc_t := to_sfixed(-lim, acc_t'high, acc_t'low);
  begin
    if x > HI then
      return HI;
    elsif x < LO then
      return LO;
    end if;
    return x;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.r2fp_pid_pkg.all;

entity r2fp_pid is
  generic (
    KP        : real := 1.25;
    KI        : real := 0.0625;
    KD        : real := MATH_1_OVER_E;
    I_LIMIT   : real := 100.0;
    OUT_WIDTH : positive := 16
  );
  port (
    clk, rst  : in  std_logic;
    valid     : in  std_logic;
    setpoint  : in  std_logic_vector(IN_HI - IN_LO downto 0);
    measured  : in  std_logic_vector(IN_HI - IN_LO downto 0);
    control   : out std_logic_vector(OUT_WIDTH - 1 downto 0);
    saturated : out std_logic
  );
end entity;

architecture rtl of r2fp_pid is
  constant GP : gain_t := to_gain(KP);
  constant GI : gain_t := to_gain(KI);
  constant GD : gain_t := to_gain(KD);
  signal err, err_d : sample_t := (others => '0');
  signal integ      : acc_t := (others => '0');
  signal p_term, i_term, d_term : prod_t;
  signal sum        : acc_t;
  signal ctrl       : sfixed(OUT_WIDTH / 2 - 1 downto -(OUT_WIDTH / 2));
begin
  process (clk)
    variable e : sample_t;
    variable delta : sfixed(IN_HI + 1 downto IN_LO);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        err <= (others => '0');
        err_d <= (others => '0');
        integ <= (others => '0');
      elsif valid = '1' then
        e := resize(to_sfixed(setpoint, IN_HI, IN_LO) - to_sfixed(measured, sample_t'high, sample_t'low),
                    e'high, e'low, fixed_saturate, fixed_round);
        err <= e;
        err_d <= err;
        integ <= clamp(resize(integ + e, acc_t'high, acc_t'low), I_LIMIT);
        delta := err - err_d;
        d_term <= resize(delta * GD, prod_t'high, prod_t'low, fixed_saturate, fixed_truncate);
      end if;
    end if;
  end process;

  p_term <= err * GP;
  i_term <= resize(integ * GI, prod_t'high, prod_t'low);
  sum <= resize(p_term + i_term + d_term, sum);
  ctrl <= resize(sum, ctrl'high, ctrl'low, fixed_saturate, fixed_round);
  control <= to_slv(ctrl);
  saturated <= '1' when abs (sum) > to_sfixed(2.0 ** (ctrl'high), sum) else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;

entity r2fp_scaler is
  generic (SHIFT : integer := -3);
  port (
    clk     : in  std_logic;
    din     : in  std_logic_vector(15 downto 0);
    dflt    : out std_logic_vector(31 downto 0);
    dfix    : out std_logic_vector(15 downto 0);
    ratio   : out std_logic_vector(17 downto 0);
    is_zero : out boolean
  );
end entity;

architecture rtl of r2fp_scaler is
  signal u    : ufixed(7 downto -8);
  signal f    : float32;
  signal fs   : float32;
  signal back : sfixed(7 downto -8);
  signal r    : ufixed(8 downto -9);
begin
  u <= to_ufixed(din, u'high, u'low);
  process (clk)
  begin
    if rising_edge(clk) then
      f <= to_float(u, f'high, -f'low);
      fs <= scalb(f, SHIFT) + to_float(0.5, fs);
      back <= to_sfixed(fs, back'high, back'low);
      if u /= 0 then
        r <= resize(reciprocal(u) + divide(u, to_ufixed(3, 1, 0)), r'high, r'low);
      else
        r <= (others => '0');
      end if;
      is_zero <= Is_Negative(back) or to_real(u) = 0.0;
    end if;
  end process;
  dflt <= to_slv(fs);
  dfix <= to_slv(back);
  ratio <= to_slv(r);
end architecture;
