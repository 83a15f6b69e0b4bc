-- A closed speed loop: a PWM generator, a DC motor modelled with real-valued signals integrated in a
-- time-step process, a quadrature encoder model and a decoder with a glitch filter, and a PI
-- controller in integer arithmetic; blocks with their own ports and concurrent procedure calls tie them up.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package motor_pkg is
  constant PWM_BITS : positive := 8;
  constant COUNTS_PER_REV : positive := 1024;
  procedure check_quadrature(signal a, b : in std_logic; signal errors : inout natural);
  procedure clamp(variable x : inout integer; lo, hi : integer);
end package;

package body motor_pkg is
  procedure check_quadrature(signal a, b : in std_logic; signal errors : inout natural) is
  begin
    -- A and B never change in the same delta cycle.
    if a'event and b'event then
      errors <= errors + 1;
    end if;
  end procedure;

  procedure clamp(variable x : inout integer; lo, hi : integer) is
  begin
    if x < lo then
      x := lo;
    elsif x > hi then
      x := hi;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.motor_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant CLK_PERIOD : time := 100 ns;
  constant STEP : time := 1 us;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal duty : unsigned(PWM_BITS - 1 downto 0) := (others => '0');
  signal pwm : std_logic := '0';
  signal speed_rps : real := 0.0;
  signal angle_rev : real := 0.0;
  signal enc_a, enc_b : std_logic := '0';
  signal position : integer := 0;
  signal measured : integer := 0;
  signal target : integer := 0;
  signal quad_errors : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after CLK_PERIOD / 2 when running;

  pwm_gen : block
    port (clk, rst : in std_logic; duty : in unsigned; pwm : out std_logic);
    port map (clk => clk, rst => rst, duty => duty, pwm => pwm);
    signal counter : unsigned(duty'range) := (others => '0');
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        counter <= (others => '0') when rst = '1' else counter + 1;
        pwm <= '1' when counter < duty else '0';
      end if;
    end process;
  end block;

  motor : block
    generic (K_V : real; TAU : time);
    generic map (K_V => 100.0, TAU => 2 ms);
    port (pwm : in std_logic; speed, angle : buffer real := 0.0);
    port map (pwm => pwm, speed => speed_rps, angle => angle_rev);
  begin
    -- Forward Euler of tau * dw/dt = K_V * v - w, with v the PWM level, one step per microsecond.
    process
      variable w, theta, v : real := 0.0;
      constant DT : real := real(STEP / 1 ns) * 1.0e-9;
      constant T : real := real(TAU / 1 ns) * 1.0e-9;
    begin
      wait for STEP;
      v := 1.0 when pwm = '1' else 0.0;
      w := w + DT * (K_V * v - w) / T;
      theta := theta + w * DT;
      speed <= w;
      angle <= theta;
      if not running then
        wait;
      end if;
    end process;
  end block;

  encoder : process (angle_rev)
    variable count : integer;
  begin
    count := integer(floor(angle_rev * real(COUNTS_PER_REV)));
    case count mod 4 is
      when 0 => enc_a <= '0'; enc_b <= '0';
      when 1 => enc_a <= '1'; enc_b <= '0';
      when 2 => enc_a <= '1'; enc_b <= '1';
      when others => enc_a <= '0'; enc_b <= '1';
    end case;
  end process;

  check_quadrature(enc_a, enc_b, quad_errors);

  decoder : process (clk)
    variable a_s, b_s : std_logic_vector(2 downto 0) := "000";
    variable prev : std_logic_vector(1 downto 0) := "00";
    variable now_ab : std_logic_vector(1 downto 0);
  begin
    if rising_edge(clk) then
      a_s := a_s(1 downto 0) & enc_a;
      b_s := b_s(1 downto 0) & enc_b;
      -- Accept a level only once it was seen twice in a row.
      if a_s(2 downto 1) = "11" or a_s(2 downto 1) = "00" then
        now_ab(1) := a_s(1);
      else
        now_ab(1) := prev(1);
      end if;
      if b_s(2 downto 1) = "11" or b_s(2 downto 1) = "00" then
        now_ab(0) := b_s(1);
      else
        now_ab(0) := prev(0);
      end if;
      case std_logic_vector'(prev & now_ab) is
        when "0010" | "1011" | "1101" | "0100" => position <= position + 1;
        when "0001" | "0111" | "1110" | "1000" => position <= position - 1;
        when others => null;
      end case;
      prev := now_ab;
    end if;
  end process;

  controller : process
    constant KP : integer := 6;
    constant KI : integer := 1;
    variable integral, err, u : integer := 0;
    variable last_position : integer := 0;
  begin
    wait until rising_edge(clk) and rst = '0';
    loop
      wait for 500 us;
      wait until rising_edge(clk);
      measured <= position - last_position;
      err := target - (position - last_position);
      last_position := position;
      integral := integral + err;
      clamp(integral, -200, 200);
      u := KP * err + KI * integral;
      clamp(u, 0, 2 ** PWM_BITS - 1);
      duty <= to_unsigned(u, PWM_BITS);
      exit when not running;
    end loop;
    wait;
  end process;

  stimulus : process
    variable settled : natural := 0;
  begin
    wait for 5 * CLK_PERIOD;
    rst <= '0';
    target <= 12;
    wait for 20 ms;
    report "target 12: measured " & integer'image(measured) & " counts per 500 us, duty "
      & integer'image(to_integer(duty)) & ", speed " & to_string(speed_rps, "%.2f") & " rps, position "
      & integer'image(position) & ", angle " & to_string(angle_rev, "%.2f");
    target <= 20;
    wait for 20 ms;
    report "target 20: measured " & integer'image(measured) & ", duty " & integer'image(to_integer(duty))
      & ", speed " & to_string(speed_rps, "%.2f") & " rps, encoder errors " & integer'image(quad_errors)
      & ", last A edge " & time'image(enc_a'last_event);
    assert abs (measured - 20) <= 2 report "speed loop did not settle" severity error;
    running <= false;
    wait;
  end process;
end architecture;
