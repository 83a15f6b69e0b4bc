-- A 16-iteration CORDIC in sfixed swept over a half turn, checked against math_real.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity cordic is
  generic (iterations : positive := 12; frac : positive := 14);
  port (clk : in std_logic;
        angle : in sfixed(2 downto -frac);
        cos_o, sin_o : out sfixed(1 downto -frac));
end entity;

architecture rtl of cordic is
  type atan_table is array (0 to iterations - 1) of sfixed(2 downto -frac);
  function make_table return atan_table is
    variable t : atan_table;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), 2, -frac);
    end loop;
    return t;
  end function;
  constant atans : atan_table := make_table;
  function gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to iterations - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;
  constant k0 : sfixed(2 downto -frac) := to_sfixed(gain, 2, -frac);
begin
  process (clk)
    variable x, y, z, xn : sfixed(2 downto -frac);
  begin
    if rising_edge(clk) then
      x := k0;
      y := (others => '0');
      z := angle;
      for i in 0 to iterations - 1 loop
        if z(z'high) = '0' then
          xn := resize(x - shift_right(y, i), x);
          y := resize(y + shift_right(x, i), y);
          z := resize(z - atans(i), z);
        else
          xn := resize(x + shift_right(y, i), x);
          y := resize(y - shift_right(x, i), y);
          z := resize(z + atans(i), z);
        end if;
        x := xn;
      end loop;
      cos_o <= resize(x, 1, -frac, fixed_saturate, fixed_round);
      sin_o <= resize(y, 1, -frac, fixed_saturate, fixed_round);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant frac : positive := 16;
  constant points : positive := 1500;
  signal clk : std_logic := '0';
  signal angle : sfixed(2 downto -frac) := (others => '0');
  signal c, s : sfixed(1 downto -frac);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.cordic generic map (iterations => 16, frac => frac)
    port map (clk => clk, angle => angle, cos_o => c, sin_o => s);

  process
    variable th, err, err_max, worst : real := 0.0;
    variable mag : float32;
    variable mag_min, mag_max : real;
  begin
    mag_min := 2.0;
    mag_max := 0.0;
    for i in 0 to points - 1 loop
      th := -MATH_PI_OVER_2 + MATH_PI * real(i) / real(points - 1);
      angle <= to_sfixed(th, 2, -frac);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      err := realmax(abs (to_real(c) - cos(th)), abs (to_real(s) - sin(th)));
      if err > err_max then
        err_max := err;
        worst := th;
      end if;
      -- the magnitude in float32 stays at one
      mag := sqrt(to_float(c, 8, 23) * to_float(c, 8, 23) + to_float(s, 8, 23) * to_float(s, 8, 23));
      mag_min := realmin(mag_min, to_real(mag));
      mag_max := realmax(mag_max, to_real(mag));
      if i mod 300 = 0 then
        report "th=" & to_string(th, "%.4f") & " cos=" & to_hstring(c) & " sin=" & to_hstring(s) &
               " |.|=" & to_string(to_real(mag), "%.6f");
      end if;
    end loop;
    report "max error " & to_string(err_max, "%.7f") & " at " & to_string(worst, "%.4f") &
           " below 2e-4 " & boolean'image(err_max < 2.0e-4);
    report "magnitude " & to_string(mag_min, "%.6f") & " .. " & to_string(mag_max, "%.6f");
    done <= true;
    wait;
  end process;
end architecture;
