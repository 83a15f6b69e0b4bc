library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
library plant_lib;
use plant_lib.motor_pkg.all;
library ctrl_lib;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;

  type loop_cfg_t is record
    motor      : motor_params_t;
    kp, ki, kd : natural;
  end record;
  type loop_cfg_array_t is array (natural range <>) of loop_cfg_t;

  constant LOOPS : loop_cfg_array_t := (
    (SMALL_MOTOR, kp => 60000, ki => 10, kd => 300000),
    (HEAVY_MOTOR, kp => 60000, ki => 10, kd => 300000),
    (SMALL_MOTOR, kp => 40000, ki => 200, kd => 0)
  );

  type step_t is record
    at     : time;
    target : integer;
  end record;
  type step_array_t is array (natural range <>) of step_t;
  constant STEPS : step_array_t := ((10 us, 500), (600 us, -200), (1100 us, -180));
  constant STOP_AT : time := 1500 us;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal setpoint : signed(23 downto 0) := (others => '0');
  signal finished : std_logic_vector(LOOPS'range) := (others => '0');

  function sign(x : integer) return integer is
  begin
    if x < 0 then
      return -1;
    end if;
    return 1;
  end function;
begin
  clk <= not clk after PERIOD / 2 when now < STOP_AT;
  rst <= '0' after 5 * PERIOD;

  -- The motor models integrate for ever: the bench ends the run once every loop has reported.
  ending : process
  begin
    wait until finished = (finished'range => '1');
    report "all loops done at " & time'image(now);
    std.env.finish;
  end process;

  profile : process
  begin
    for i in STEPS'range loop
      wait for STEPS(i).at - now;
      setpoint <= to_signed(STEPS(i).target, 24);
    end loop;
    wait;
  end process;

  control_loops : for k in LOOPS'range generate
    signal drive_q   : signed(15 downto 0);
    signal drive     : real := 0.0;
    signal speed, position : real;
    signal a, b      : std_logic;
    signal count     : signed(23 downto 0);
    signal enc_errors, clamped : natural;
  begin
    ctrl : entity ctrl_lib.pid_ctrl
      generic map (KP => LOOPS(k).kp, KI => LOOPS(k).ki, KD => LOOPS(k).kd)
      port map (clk => clk, rst => rst, setpoint => setpoint, measured => count, drive => drive_q,
                clamped => clamped);

    drive <= real(to_integer(drive_q)) / 32768.0;

    motor : entity plant_lib.dc_motor
      generic map (PARAMS => LOOPS(k).motor)
      port map (drive => drive, speed => speed, position => position);

    encoder : entity plant_lib.quad_encoder port map (position => position, a => a, b => b);

    decoder : entity ctrl_lib.quad_decoder
      port map (clk => clk, rst => rst, a => a, b => b, count => count, errors => enc_errors);

    watch : process
      variable peak    : integer;
      variable settled : time;
      variable c       : integer;
      variable target  : integer;
      variable from    : integer;
    begin
      for i in STEPS'range loop
        wait until setpoint = to_signed(STEPS(i).target, 24);
        target  := STEPS(i).target;
        from    := to_integer(count);
        peak    := from;
        settled := now;
        loop
          wait until rising_edge(clk) for 1 us;
          exit when now >= STOP_AT - 1 us or (i < STEPS'high and now >= STEPS(i + 1).at - 1 us);
          c := to_integer(count);
          if (target >= from and c > peak) or (target < from and c < peak) then
            peak := c;      -- the farthest point in the direction of the step
          end if;
          if abs (c - target) > 3 then
            settled := now;
          end if;
        end loop;
        report "loop " & integer'image(k) & " step to " & integer'image(target) & ": overshoot "
          & integer'image(maximum(0, (peak - target) * sign(target - from))) & " counts, settled after "
          & integer'image((settled - STEPS(i).at) / 1 us) & " us, at " & integer'image(to_integer(count))
          & " (motor " & integer'image(integer(floor(position))) & "), speed "
          & integer'image(integer(speed * 1000.0)) & "e-3";
      end loop;
      report "loop " & integer'image(k) & " (" & image(LOOPS(k).motor) & ", kp " & integer'image(LOOPS(k).kp)
        & " ki " & integer'image(LOOPS(k).ki) & " kd " & integer'image(LOOPS(k).kd) & "): saturated "
        & integer'image(clamped) & " samples, encoder errors " & integer'image(enc_errors);
      finished(k) <= '1';
      wait;
    end process;
  end generate;
end architecture;
