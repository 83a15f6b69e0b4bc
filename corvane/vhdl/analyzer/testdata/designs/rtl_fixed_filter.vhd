-- Fixed-point datapaths with ieee.fixed_pkg, math_real derived constants,
-- signed multipliers with resize and rounding.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

package filt_pkg is
  constant COEF_W    : positive := 18;
  constant COEF_FRAC : positive := 16;
  subtype coef_t is sfixed(COEF_W - COEF_FRAC - 1 downto -COEF_FRAC);
  type coef_array_t is array (natural range <>) of coef_t;
  subtype sample_t is sfixed(1 downto -14);

  constant PI_FX     : sfixed(3 downto -12) := to_sfixed(MATH_PI, 3, -12);
  constant N_TAPS    : positive := 5;
  constant TAP_BITS  : natural := integer(ceil(log2(real(N_TAPS))));

  function hann_coefs (n : positive) return coef_array_t;
end package;

package body filt_pkg is
  function hann_coefs (n : positive) return coef_array_t is
    variable r : coef_array_t(0 to n - 1);
    variable w : real;
  begin
    for i in r'range loop
      w := 0.5 - 0.5 * cos(2.0 * MATH_PI * real(i) / real(n - 1));
      r(i) := to_sfixed(w / real(n), coef_t'high, coef_t'low);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use work.filt_pkg.all;

entity fx_fir is
  port (
    clk   : in  std_logic;
    ce    : in  std_logic;
    x_in  : in  std_logic_vector(15 downto 0);
    y_out : out std_logic_vector(15 downto 0)
  );
end entity;

architecture rtl of fx_fir is
  constant COEFS : coef_array_t(0 to N_TAPS - 1) := hann_coefs(N_TAPS);
  type delay_t is array (0 to N_TAPS - 1) of sample_t;
  signal dly : delay_t := (others => (others => '0'));
  signal acc : sfixed(6 downto -30);
begin
  shift : process (clk)
  begin
    if rising_edge(clk) then
      if ce = '1' then
        dly <= to_sfixed(x_in, sample_t'high, sample_t'low) & dly(0 to N_TAPS - 2);
      end if;
    end if;
  end process;

  mac : process (dly)
    variable sum : sfixed(6 downto -30);
  begin
    sum := (others => '0');
    for i in 0 to N_TAPS - 1 loop
      sum := resize(sum + dly(i) * COEFS(i), sum'high, sum'low);
    end loop;
    acc <= sum;
  end process;

  y_out <= to_slv(resize(acc, 1, -14, fixed_saturate, fixed_round));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cmult is
  generic (AW : positive := 16; BW : positive := 16);
  port (
    clk        : in  std_logic;
    ar, ai     : in  signed(AW - 1 downto 0);
    br, bi     : in  signed(BW - 1 downto 0);
    pr, pi     : out signed(AW + BW downto 0)
  );
end entity;

architecture rtl of cmult is
  signal ar_d, ai_d : signed(AW - 1 downto 0);
  signal br_d, bi_d : signed(BW - 1 downto 0);
  signal m1, m2, m3, m4 : signed(AW + BW - 1 downto 0);
  attribute use_dsp : string;
  attribute use_dsp of m1, m2, m3, m4 : signal is "yes";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ar_d <= ar; ai_d <= ai; br_d <= br; bi_d <= bi;
      m1 <= ar_d * br_d;
      m2 <= ai_d * bi_d;
      m3 <= ar_d * bi_d;
      m4 <= ai_d * br_d;
      pr <= resize(m1, pr'length) - resize(m2, pr'length);
      pi <= resize(m3, AW + BW + 1) + m4;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity round_sat is
  generic (IN_W : positive := 24; OUT_W : positive := 16);
  port (
    din  : in  signed(IN_W - 1 downto 0);
    dout : out signed(OUT_W - 1 downto 0);
    sat  : out std_logic
  );
end entity;

architecture rtl of round_sat is
  constant DROP : natural := IN_W - OUT_W;
  constant MAXV : signed(OUT_W - 1 downto 0) := '0' & (OUT_W - 2 downto 0 => '1');
  constant MINV : signed(OUT_W - 1 downto 0) := not MAXV;
begin
  process (din)
    variable r : signed(IN_W downto 0);
    variable t : signed(OUT_W downto 0);
  begin
    r := resize(din, IN_W + 1) + shift_left(to_signed(1, IN_W + 1), DROP - 1);
    t := r(r'high downto DROP);
    if t > resize(MAXV, t'length) then
      dout <= MAXV;
      sat  <= '1';
    elsif t < resize(MINV, t'length) then
      dout <= MINV;
      sat  <= '1';
    else
      dout <= t(OUT_W - 1 downto 0);
      sat  <= '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity nco_lut is
  generic (PHASE_W : positive := 10; AMP_W : positive := 12);
  port (
    clk   : in  std_logic;
    phase : in  unsigned(PHASE_W - 1 downto 0);
    sin_o : out signed(AMP_W - 1 downto 0)
  );
end entity;

architecture rtl of nco_lut is
  type lut_t is array (0 to 2 ** PHASE_W - 1) of signed(AMP_W - 1 downto 0);
  function make_lut return lut_t is
    variable l : lut_t;
    constant AMP : real := real(2 ** (AMP_W - 1) - 1);
  begin
    for i in l'range loop
      l(i) := to_signed(integer(round(AMP * sin(MATH_2_PI * real(i) / real(l'length)))), AMP_W);
    end loop;
    return l;
  end function;
  constant LUT : lut_t := make_lut;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sin_o <= LUT(to_integer(phase));
    end if;
  end process;
end architecture;
