package motor_pkg is
  -- A DC motor with its load: the speed follows the drive with a first-order lag.
  type motor_params_t is record
    gain      : real;     -- steady speed for full drive, in counts per microsecond
    tau       : real;     -- mechanical time constant, in microseconds
    friction  : real;     -- drive lost to static friction, as a fraction of full drive
  end record;

  constant SMALL_MOTOR : motor_params_t := (gain => 6.0, tau => 30.0, friction => 0.03);
  constant HEAVY_MOTOR : motor_params_t := (gain => 4.0, tau => 100.0, friction => 0.05);

  function image(p : motor_params_t) return string;
end package;

package body motor_pkg is
  function image(p : motor_params_t) return string is
  begin
    return "gain " & integer'image(integer(p.gain * 1000.0)) & "e-3, tau " & integer'image(integer(p.tau))
      & " us";
  end function;
end package body;
