library ieee;
use ieee.math_real.all;

-- The constants of a CORDIC of ITER iterations, as reals: each user rounds them to its own widths.
package cordic_tables_gpkg is
  generic (ITER : positive);
  type real_table_t is array (0 to ITER - 1) of real;

  function atan_table return real_table_t;
  -- The product of the iterations' gains, inverted: the start value of x for a unit vector.
  function inverse_gain return real;

  constant ATANS : real_table_t;
end package;

package body cordic_tables_gpkg is
  function atan_table return real_table_t is
    variable t : real_table_t;
  begin
    for i in t'range loop
      t(i) := arctan(2.0 ** (-i));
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

  constant ATANS : real_table_t := atan_table;
end package body;
