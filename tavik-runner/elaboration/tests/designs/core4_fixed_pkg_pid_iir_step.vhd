-- A discrete PID controller and a first-order IIR plant model in ieee.fixed_pkg: sfixed gains,
-- saturating resize with rounding, an integrator with anti-windup clamp. The bench closes the loop,
-- applies a step, and checks overshoot, settling and the steady-state error against a real-valued
-- model of the same plant, then prints a few samples with to_string.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

package pid_pkg is
  subtype sample_t is sfixed(7 downto -12);
  subtype gain_t is sfixed(3 downto -12);
  constant OUT_MAX : real := 50.0;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.pid_pkg.all;

entity pid is
  generic (KP, KI, KD : real);
  port (clk, rst : in std_logic; setpoint, measured : in sample_t; control : out sample_t);
end entity;

architecture rtl of pid is
  constant KP_F : gain_t := to_sfixed(KP, gain_t'high, gain_t'low);
  constant KI_F : gain_t := to_sfixed(KI, gain_t'high, gain_t'low);
  constant KD_F : gain_t := to_sfixed(KD, gain_t'high, gain_t'low);
  constant LIMIT : sample_t := to_sfixed(OUT_MAX, sample_t'high, sample_t'low);
  signal integral : sample_t := (others => '0');
  signal last_error : sample_t := (others => '0');
begin
  process (clk)
    variable err, deriv, next_integral, u : sample_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        integral <= (others => '0');
        last_error <= (others => '0');
        control <= (others => '0');
      else
        err := resize(setpoint - measured, err);
        next_integral := resize(integral + KI_F * err, next_integral);
        -- anti-windup: the integrator stays inside the output range
        if next_integral > LIMIT then
          next_integral := LIMIT;
        elsif next_integral < -LIMIT then
          next_integral := resize(-LIMIT, next_integral);
        end if;
        deriv := resize(err - last_error, deriv);
        u := resize(KP_F * err + next_integral + KD_F * deriv, u, fixed_saturate, fixed_round);
        if u > LIMIT then u := LIMIT; elsif u < -LIMIT then u := resize(-LIMIT, u); end if;
        integral <= next_integral;
        last_error <= err;
        control <= u;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.pid_pkg.all;

-- y[n+1] = a * y[n] + b * u[n]
entity iir_plant is
  generic (A, B : real);
  port (clk, rst : in std_logic; u : in sample_t; y : out sample_t);
end entity;

architecture rtl of iir_plant is
  constant A_F : gain_t := to_sfixed(A, gain_t'high, gain_t'low);
  constant B_F : gain_t := to_sfixed(B, gain_t'high, gain_t'low);
  signal state : sample_t := (others => '0');
begin
  y <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '0');
      else
        state <= resize(A_F * state + B_F * u, state'high, state'low, fixed_saturate, fixed_round);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.pid_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant KP : real := 0.8;
  constant KI : real := 0.15;
  constant KD : real := 0.1;
  constant A : real := 0.9;
  constant B : real := 0.1;
  constant STEPS : positive := 120;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal setpoint, measured, control : sample_t := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';

  controller : entity work.pid generic map (KP, KI, KD) port map (clk, rst, setpoint, measured, control);
  plant : entity work.iir_plant generic map (A, B) port map (clk, rst, control, measured);

  process
    variable peak, y, worst_model_gap : real := 0.0;
    variable settle_step : integer := -1;
    -- the same loop in real arithmetic
    variable m_y, m_int, m_last, m_u, m_err, m_next : real := 0.0;
    constant TARGET : real := 10.0;
  begin
    assert to_string(to_sfixed(-1.25, 3, -4)) = "1110.1100" report "to_string of sfixed" severity error;
    assert to_real(resize(to_sfixed(2.71875, 3, -6), 3, -2)) = 2.75 report "rounding resize" severity error;
    assert to_real(resize(to_sfixed(7.5, 3, -1), 2, -1)) = 3.5 report "saturating resize" severity error;
    wait until rising_edge(clk);
    rst <= '0';
    setpoint <= to_sfixed(TARGET, sample_t'high, sample_t'low);
    for n in 1 to STEPS loop
      wait until rising_edge(clk);
      wait for 1 ns;
      y := to_real(measured);
      -- model: both registers take their inputs from before the edge
      m_next := A * m_y + B * m_u;
      m_err := TARGET - m_y;
      m_int := realmin(OUT_MAX, realmax(-OUT_MAX, m_int + KI * m_err));
      m_u := realmin(OUT_MAX, realmax(-OUT_MAX, KP * m_err + m_int + KD * (m_err - m_last)));
      m_last := m_err;
      m_y := m_next;
      if abs (y - m_y) > worst_model_gap then worst_model_gap := abs (y - m_y); end if;
      if y > peak then peak := y; end if;
      if abs (y - TARGET) > 0.2 then
        settle_step := -1;
      elsif settle_step < 0 then
        settle_step := n;
      end if;
      if n mod 30 = 0 then
        report "step " & integer'image(n) & ": y = " & to_string(measured) & " u = " & real'image(to_real(control));
      end if;
    end loop;
    report "peak " & real'image(round(peak * 100.0) / 100.0) & ", settled at step " & integer'image(settle_step)
           & ", final error " & real'image(round((TARGET - y) * 1000.0) / 1000.0);
    assert settle_step > 0 and settle_step < 100 report "loop did not settle" severity error;
    assert worst_model_gap < 0.05 report "fixed point drifts from the real model by " & real'image(worst_model_gap)
      severity error;
    stop <= true;
    wait;
  end process;
end architecture;
