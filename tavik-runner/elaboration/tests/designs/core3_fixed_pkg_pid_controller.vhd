-- A PI controller datapath in ieee.fixed_pkg: sfixed gains as generics
-- converted from reals, products resized with saturation and rounding, an
-- integrator clamped against wind-up, and a ufixed duty cycle output; the
-- bench closes the loop with a first-order plant.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity pi_ctrl is
  generic (KP : real := 0.75; KI : real := 0.125);
  port (
    clk, rst : in std_logic;
    setpoint, measured : in sfixed(3 downto -8);
    duty : out ufixed(0 downto -10);
    clamped : out std_logic);
end entity;

architecture rtl of pi_ctrl is
  constant KP_F : sfixed(1 downto -10) := to_sfixed(KP, 1, -10);
  constant KI_F : sfixed(1 downto -10) := to_sfixed(KI, 1, -10);
  constant I_MAX : sfixed(3 downto -12) := to_sfixed(1.5, 3, -12);
  signal integ : sfixed(3 downto -12) := (others => '0');
begin
  process (clk)
    variable err : sfixed(4 downto -8);
    variable p : sfixed(3 downto -12);
    variable i_next : sfixed(3 downto -12);
    variable u : sfixed(3 downto -12);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integ <= (others => '0');
        duty <= (others => '0');
        clamped <= '0';
      else
        err := setpoint - measured;
        p := resize(KP_F * err, p'high, p'low);
        i_next := resize(integ + KI_F * err, i_next'high, i_next'low);
        clamped <= '0';
        if i_next > I_MAX then
          i_next := I_MAX;
          clamped <= '1';
        elsif i_next < -I_MAX then
          i_next := resize(-I_MAX, i_next'high, i_next'low);
          clamped <= '1';
        end if;
        integ <= i_next;
        u := resize(p + i_next, u'high, u'low);
        if u < 0 then
          duty <= (others => '0');
        else
          duty <= resize(ufixed(u(u'high - 1 downto u'low)), duty'high, duty'low, fixed_saturate, fixed_round);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal sp, meas : sfixed(3 downto -8) := (others => '0');
  signal duty : ufixed(0 downto -10);
  signal clamped : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.pi_ctrl port map (clk, rst, sp, meas, duty, clamped);

  process
    variable plant : real := 0.0;
    variable clamps : natural := 0;
    variable d : real;
  begin
    sp <= to_sfixed(0.8, sp);
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    rst <= '0';
    for step in 1 to 60 loop
      wait until falling_edge(clk);
      d := to_real(duty);
      -- plant: y += (duty - y) / 4
      plant := plant + (d - plant) / 4.0;
      meas <= to_sfixed(plant, meas);
      if clamped = '1' then clamps := clamps + 1; end if;
      if step mod 12 = 0 then
        report "step " & integer'image(step) & ": duty " & to_string(duty) & " = "
          & real'image(d) & ", measured " & to_hstring(meas);
      end if;
      if step = 30 then
        sp <= to_sfixed(-2.0, sp);   -- unreachable: the integrator winds down to its clamp
      end if;
    end loop;
    assert duty = to_ufixed(0.0, duty) report "duty should be at 0 for a negative setpoint" severity error;
    report "integrator clamped on " & integer'image(clamps) & " cycles";
    assert clamps > 0 severity error;
    done <= true;
    wait;
  end process;
end architecture;
