library ieee;
use ieee.math_real.all;
use ieee.fixed_pkg.all;

-- The constants of a CORDIC of ITER iterations, in radians with ANGLE_FRAC fraction bits.
package cordic_tables_gpkg is
  generic (
    ANGLE_FRAC : positive;
    ITER       : positive
  );
  subtype angle_t is sfixed(2 downto -ANGLE_FRAC);
  type angle_table_t is array (0 to ITER - 1) of angle_t;

  function atan_table return angle_table_t;
  -- The product of the iterations' gains, inverted: the start value of x for a unit vector.
  function inverse_gain return real;

  constant ATANS : angle_table_t;
end package;

package body cordic_tables_gpkg is
  function atan_table return angle_table_t is
    variable t : angle_table_t;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), angle_t'high, angle_t'low);
    end loop;
    return t;
  end function;

  function inverse_gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to ITER - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;

  constant ATANS : angle_table_t := atan_table;
end package body;
