library ieee;
use ieee.math_real.all;
use work.motor_pkg.all;

-- The motor and its load, integrated with a fixed step: drive in [-1, 1], position in encoder counts.
entity dc_motor is
  generic (
    PARAMS : motor_params_t := SMALL_MOTOR;
    STEP   : time := 100 ns
  );
  port (
    drive    : in  real;
    speed    : out real := 0.0;
    position : out real := 0.0
  );
end entity;

architecture model of dc_motor is
begin
  process
    constant dt : real := real(STEP / 1 ns) / 1000.0;   -- microseconds
    variable v, x, u : real := 0.0;
  begin
    wait for STEP;
    u := realmax(-1.0, realmin(1.0, drive));
    if abs u <= PARAMS.friction and abs v < 0.001 then
      u := 0.0;
    elsif u > 0.0 then
      u := u - PARAMS.friction;
    elsif u < 0.0 then
      u := u + PARAMS.friction;
    end if;
    v := v + (PARAMS.gain * u - v) * dt / PARAMS.tau;
    x := x + v * dt;
    speed    <= v;
    position <= x;
  end process;
end architecture;
