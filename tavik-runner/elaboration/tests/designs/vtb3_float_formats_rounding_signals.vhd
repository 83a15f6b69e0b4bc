-- float_pkg beyond float32: float64 and a custom float(5 downto -10) passed through signals between
-- processes, resize between formats with each rounding style, to_float of integers and of reals with
-- explicit sizes, and the text forms of each format.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  subtype half_t is float(5 downto -10);
  signal h : half_t := (others => '0');
  signal d : float64 := (others => '0');
  signal req, ack : boolean := false;
begin
  producer : process
    type real_list is array (positive range <>) of real;
    constant values : real_list := (1.0, -0.5, 3.14159265358979, 65504.0, 1.0e-5, -1234.5678, 100000.0);
  begin
    for i in values'range loop
      d <= to_float(values(i), d);
      h <= to_float(values(i), h'high, -h'low);
      req <= not req;
      wait until ack'event;
    end loop;
    wait;
  end process;

  consumer : process
    variable f32 : float32;
    variable back : half_t;
    variable n : natural := 0;
  begin
    loop
      wait until req'event;
      n := n + 1;
      f32 := resize(d, f32'high, -f32'low);
      report integer'image(n) & ": f64 " & to_hstring(d) & " half " & to_hstring(h) & " = " &
        to_string(to_real(h), 6) & " class " & valid_fpstate'image(classfp(h)) & " f32 " & to_hstring(f32) &
        " half from f64 " & to_hstring(half_t'(resize(d, h'high, -h'low)));
      ack <= not ack;
      exit when n = 7;
    end loop;

    -- Rounding styles when narrowing 1 + 2**-11 + 2**-12 (between two half values).
    f32 := to_float(1.0 + 2.0 ** (-11) + 2.0 ** (-12));
    report "nearest " & to_string(resize(f32, 5, 10, round_style => round_nearest)) &
      " zero " & to_string(resize(f32, 5, 10, round_style => round_zero)) &
      " inf " & to_string(resize(f32, 5, 10, round_style => round_inf)) &
      " neginf " & to_string(resize(-f32, 5, 10, round_style => round_neginf));
    back := to_float(-3, back);
    report "integer -3 as half " & to_string(back) & ", signed 77 " &
      to_string(to_float(to_signed(77, 8), 5, 10)) & ", unsigned 200 to_integer " &
      integer'image(to_integer(to_float(to_unsigned(200, 8), 8, 23)));
    report "half + half " & to_string(to_real(half_t'(to_float(1.5, back) + to_float(2.25, back))), 4) &
      ", half * half " & to_string(to_real(half_t'(to_float(-1.5, back) * to_float(2.25, back))), 4) &
      ", overflow " & valid_fpstate'image(classfp(half_t'(to_float(60000.0, back) + to_float(60000.0, back))));
    wait;
  end process;
end architecture;
