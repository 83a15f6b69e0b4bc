-- Project-specific instances of the IEEE generic fixed- and floating-point packages and
-- a PI controller written with them.
library ieee;
use ieee.fixed_float_types.all;

package ctrl_fixed_pkg is new ieee.fixed_generic_pkg
  generic map (
    fixed_round_style    => fixed_truncate,
    fixed_overflow_style => fixed_saturate,
    fixed_guard_bits     => 2,
    no_warning           => true);

library ieee;
use ieee.fixed_float_types.all;

package half_float_pkg is new ieee.float_generic_pkg
  generic map (
    float_exponent_width => 5,
    float_fraction_width => 10,
    float_round_style    => round_nearest,
    float_denormalize    => false,
    float_check_error    => true,
    float_guard_bits     => 3,
    no_warning           => true,
    fixed_pkg            => work.ctrl_fixed_pkg);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use work.ctrl_fixed_pkg.all;

entity pi_controller is
  generic (KP : real := 0.75; KI : real := 0.125);
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    setpoint : in  sfixed(3 downto -12);
    measured : in  sfixed(3 downto -12);
    command  : out sfixed(3 downto -12)
  );
end entity;

architecture rtl of pi_controller is
  constant KP_F : sfixed(1 downto -14) := to_sfixed(KP, 1, -14);
  constant KI_F : sfixed(1 downto -14) := to_sfixed(KI, 1, -14);
  signal integ : sfixed(7 downto -12) := (others => '0');
begin
  process (clk)
    variable err : sfixed(4 downto -12);
    variable p, i : sfixed(6 downto -26);
    variable sum : sfixed(8 downto -12);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integ <= (others => '0');
        command <= (others => '0');
      else
        err := setpoint - measured;
        p := KP_F * err;
        i := KI_F * err;
        integ <= resize(integ + i, integ);
        sum := resize(p + integ, sum'high, sum'low);
        command <= resize(sum, command);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.half_float_pkg.all;

entity half_float_mac is
  port (
    clk : in  std_logic;
    a, b : in float(5 downto -10);
    acc  : out float(5 downto -10);
    bad  : out boolean
  );
end entity;

architecture rtl of half_float_mac is
  signal acc_r : float(5 downto -10) := (others => '0');
begin
  process (clk)
    variable prod : float(5 downto -10);
  begin
    if rising_edge(clk) then
      prod := a * b;
      acc_r <= acc_r + prod;
      bad <= isnan(acc_r) or Is_X(acc_r) or Classfp(acc_r) = pos_inf;
    end if;
  end process;
  acc <= acc_r;
end architecture;
