library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

package fixed_util_pkg is
  -- A phase word as a signed fraction of a half turn, in radians.
  function phase_to_angle(phase : unsigned; high, low : integer) return sfixed;
  -- The distance of a fixed value from a real one, in units of its last bit.
  function lsb_error(v : sfixed; r : real) return natural;
  function image(v : sfixed) return string;
end package;

package body fixed_util_pkg is
  function phase_to_angle(phase : unsigned; high, low : integer) return sfixed is
    constant frac : sfixed(0 downto -(phase'length - 1)) := to_sfixed(std_logic_vector(phase), 0, -(phase'length - 1));
    constant pi   : sfixed(2 downto low) := to_sfixed(MATH_PI, 2, low);
  begin
    return resize(frac * pi, high, low);
  end function;

  function lsb_error(v : sfixed; r : real) return natural is
  begin
    return natural(floor(abs (to_real(v) - r) * 2.0 ** (-v'low) + 0.5));
  end function;

  function image(v : sfixed) return string is
  begin
    return to_string(v) & " (" & integer'image(integer(floor(to_real(v) * 1000.0 + 0.5))) & "e-3)";
  end function;
end package body;
