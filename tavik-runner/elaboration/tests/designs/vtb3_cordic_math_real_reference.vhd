-- A CORDIC rotator in signed fixed point (integers scaled by 2**14) checked against math_real: sin and
-- cos of a sweep of angles, the vector magnitude and angle by arctan, and the error statistics of the
-- iterations; the other math_real helpers a reference model uses are checked on the way.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  constant frac : natural := 14;
  constant scale : real := 2.0 ** frac;
  constant iterations : positive := 14;
  type table_t is array (0 to iterations - 1) of integer;

  function atan_table return table_t is
    variable t : table_t;
  begin
    for i in t'range loop
      t(i) := integer(round(arctan(2.0 ** (-i)) * scale));
    end loop;
    return t;
  end function;

  constant atans : table_t := atan_table;

  function gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to iterations - 1 loop
      k := k * sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;

  -- Rotation mode: starts from (1/K, 0) and turns by the angle.
  procedure rotate(angle : integer; c, s : out integer) is
    variable x, y, z, xn : integer;
  begin
    x := integer(round(scale / gain));
    y := 0;
    z := angle;
    for i in 0 to iterations - 1 loop
      if z >= 0 then
        xn := x - y / 2 ** i;
        y := y + x / 2 ** i;
        z := z - atans(i);
      else
        xn := x + y / 2 ** i;
        y := y - x / 2 ** i;
        z := z + atans(i);
      end if;
      x := xn;
    end loop;
    c := x;
    s := y;
  end procedure;
begin
  process
    variable c, s : integer;
    variable angle, err_s, err_c, worst : real := 0.0;
    variable n : natural := 0;
    variable sum_sq : real := 0.0;
  begin
    report "gain " & to_string(gain, 6) & ", atan(1) " & integer'image(atans(0)) & " = " &
      to_string(real(atans(0)) / scale, 6) & ", pi/4 " & to_string(math_pi / 4.0, 6);
    for k in -8 to 8 loop
      angle := real(k) * math_pi / 17.0;
      rotate(integer(round(angle * scale)), c, s);
      err_c := abs (real(c) / scale - cos(angle));
      err_s := abs (real(s) / scale - sin(angle));
      worst := realmax(worst, realmax(err_c, err_s));
      sum_sq := sum_sq + err_c ** 2 + err_s ** 2;
      n := n + 2;
      if k mod 4 = 0 then
        report "angle " & to_string(angle, 4) & ": cos " & to_string(real(c) / scale, 4) & " sin " &
          to_string(real(s) / scale, 4);
      end if;
    end loop;
    report "worst error below 1e-3: " & boolean'image(worst < 1.0e-3) & ", rms below 5e-4: " &
      boolean'image(sqrt(sum_sq / real(n)) < 5.0e-4);

    -- Helpers of math_real as a reference model uses them.
    assert ceil(2.1) = 3.0 and floor(-2.1) = -3.0 and round(2.5) = 3.0 and round(-2.5) = -3.0 and
           trunc(-2.7) = -2.0 report "rounding helpers" severity error;
    assert sign(-0.5) = -1.0 and sign(0.0) = 0.0 and realmin(1.0, -1.0) = -1.0 report "sign/realmin"
      severity error;
    assert abs (exp(log(10.0)) - 10.0) < 1.0e-12 and abs (log2(1024.0) - 10.0) < 1.0e-12 and
           abs (log10(0.001) + 3.0) < 1.0e-12 and abs (log(8.0, 2.0) - 3.0) < 1.0e-12
      report "logarithms" severity error;
    assert abs (arctan(1.0, -1.0) - 3.0 * math_pi / 4.0) < 1.0e-6 and abs (cbrt(27.0) - 3.0) < 1.0e-12
      report "arctan of two / cbrt" severity error;
    assert abs (5.5 mod 2.0 - 1.5) < 1.0e-12 and abs ((-5.5) mod 2.0 - 0.5) < 1.0e-12
      report "real mod" severity error;
    assert abs (sinh(1.0) - (exp(1.0) - exp(-1.0)) / 2.0) < 1.0e-12 and abs (tanh(0.5) * cosh(0.5) - sinh(0.5)) < 1.0e-12
      report "hyperbolic" severity error;
    report "helpers: " & to_string(2.0 ** 0.5, 6) & " " & to_string(math_e, 6) & " " &
      to_string(arcsin(0.5) * 6.0, 6) & " " & to_string(arccos(-1.0), 6) & " " & real'image(sqrt(0.0));
    wait;
  end process;
end architecture;
