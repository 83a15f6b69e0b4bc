-- Fixed-point FIR filter and floating-point helpers with fixed_pkg and float_pkg.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

package fir_pkg is
  subtype sample_t is sfixed(1 downto -14);
  subtype coeff_t  is sfixed(1 downto -14);
  subtype acc_t    is sfixed(7 downto -28);
  type coeffs_t is array (natural range <>) of coeff_t;
  type samples_t is array (natural range <>) of sample_t;
  function to_coeffs (r : real_vector) return coeffs_t;
end package;

package body fir_pkg is
  function to_coeffs (r : real_vector) return coeffs_t is
    variable c : coeffs_t(r'range);
  begin
    for i in r'range loop
      c(i) := to_sfixed(r(i), coeff_t'high, coeff_t'low);
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use work.fir_pkg.all;

entity fir_filter is
  generic (TAPS : natural := 5);
  port (
    clk  : in  std_logic;
    en   : in  std_logic;
    x    : in  sample_t;
    y    : out sample_t
  );
end entity;

architecture rtl of fir_filter is
  constant COEFFS : coeffs_t(0 to 4) := to_coeffs((0.1, 0.2, 0.4, 0.2, 0.1));
  signal delay : samples_t(0 to TAPS - 1) := (others => (others => '0'));
begin
  process (clk)
    variable acc : acc_t;
    variable prod : sfixed(3 downto -28);
  begin
    if rising_edge(clk) then
      if en = '1' then
        delay <= x & delay(0 to TAPS - 2);
        acc := (others => '0');
        for i in 0 to TAPS - 1 loop
          prod := delay(i) * COEFFS(i mod COEFFS'length);
          acc := resize(acc + prod, acc'high, acc'low);
        end loop;
        y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

entity ufixed_scaler is
  port (
    a   : in  ufixed(7 downto -8);
    k   : in  ufixed(3 downto -4);
    q   : out ufixed(11 downto -12);
    int_part : out unsigned(7 downto 0);
    gt  : out boolean
  );
end entity;

architecture rtl of ufixed_scaler is
  constant HALF : ufixed(0 downto -1) := to_ufixed(0.5, 0, -1);
begin
  q <= a * k;
  int_part <= to_unsigned(a(7 downto 0), 8);
  gt <= a > HALF;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity float_unit is
  port (
    clk : in  std_logic;
    a, b : in float32;
    op   : in std_logic_vector(1 downto 0);
    r    : out float32;
    nan_out : out boolean
  );
end entity;

architecture rtl of float_unit is
  constant ONE : float32 := to_float(1.0);
  constant PI_F : float32 := to_float(MATH_PI, float32'high, -float32'low);
begin
  process (clk)
    variable t : float32;
    variable d : real;
    variable h : float(5 downto -10);
  begin
    if rising_edge(clk) then
      case op is
        when "00" => t := a + b;
        when "01" => t := a - b;
        when "10" => t := a * b;
        when others => t := a / b;
      end case;
      if t > PI_F then
        t := t - ONE;
      end if;
      d := to_real(t);
      h := to_float(d, 5, 10);
      nan_out <= isnan(t) or Is_Negative(h);
      r <= abs t;
    end if;
  end process;
end architecture;
