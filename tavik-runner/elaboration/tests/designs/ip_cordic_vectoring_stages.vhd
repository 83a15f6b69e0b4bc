-- Pipelined CORDIC in vectoring mode: one generate per stage, arctangent table
-- built by a constant function from math_real, magnitude and angle checked.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity cordic_vec is
  generic (
    W : positive := 16;
    STAGES : positive := 12);
  port (
    clk : in std_logic;
    x_in, y_in : in signed(W - 1 downto 0);
    mag : out signed(W - 1 downto 0);
    angle : out signed(W - 1 downto 0));
end entity;

architecture pipelined of cordic_vec is
  type vec_t is array (0 to STAGES) of signed(W - 1 downto 0);
  type int_vec is array (0 to STAGES - 1) of integer;
  -- angles scaled so that pi/2 is 2**(W-2)
  function atan_table return int_vec is
    variable t : int_vec;
  begin
    for i in t'range loop
      t(i) := integer(round(arctan(2.0 ** (-i)) / (MATH_PI / 2.0) * 2.0 ** (W - 2)));
    end loop;
    return t;
  end function;
  constant ATAN : int_vec := atan_table;
  signal xs, ys, zs : vec_t := (others => (others => '0'));
begin
  -- pre-rotation into the right half plane
  process (clk)
  begin
    if rising_edge(clk) then
      if x_in < 0 then
        xs(0) <= -x_in;
        ys(0) <= -y_in;
        zs(0) <= to_signed(2 ** (W - 1) - 1, W) when y_in >= 0 else to_signed(-(2 ** (W - 1)), W);
      else
        xs(0) <= x_in;
        ys(0) <= y_in;
        zs(0) <= (others => '0');
      end if;
    end if;
  end process;

  stage : for i in 0 to STAGES - 1 generate
    constant A : signed(W - 1 downto 0) := to_signed(ATAN(i), W);
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        if ys(i) < 0 then
          xs(i + 1) <= xs(i) - shift_right(ys(i), i);
          ys(i + 1) <= ys(i) + shift_right(xs(i), i);
          zs(i + 1) <= zs(i) - A;
        else
          xs(i + 1) <= xs(i) + shift_right(ys(i), i);
          ys(i + 1) <= ys(i) - shift_right(xs(i), i);
          zs(i + 1) <= zs(i) + A;
        end if;
      end if;
    end process;
  end generate;

  mag <= xs(STAGES);
  angle <= zs(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 16;
  constant N : positive := 12;
  constant GAIN : real := 1.646760258;
  signal clk : std_logic := '0';
  signal x, y, mag, ang : signed(W - 1 downto 0) := (others => '0');
  signal running : boolean := true;
  type point is record
    x, y : integer;
  end record;
  type point_list is array (positive range <>) of point;
  constant POINTS : point_list := ((5000, 0), (3000, 4000), (-3000, 4000), (-2000, -2000),
                                   (100, -7000), (0, 6000), (7000, 7000));
begin
  clk <= not clk after 2 ns when running;

  u : entity work.cordic_vec
    generic map (W => W, STAGES => N)
    port map (clk => clk, x_in => x, y_in => y, mag => mag, angle => ang);

  process
    variable exp_mag, exp_ang, got_ang : real;
    variable worst_mag, worst_ang : real := 0.0;
  begin
    for p in POINTS'range loop
      x <= to_signed(POINTS(p).x, W);
      y <= to_signed(POINTS(p).y, W);
      for k in 1 to N + 2 loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      exp_mag := sqrt(real(POINTS(p).x) ** 2 + real(POINTS(p).y) ** 2) * GAIN;
      exp_ang := arctan(real(POINTS(p).y), real(POINTS(p).x)) / MATH_PI * 180.0;
      got_ang := real(to_integer(ang)) / 2.0 ** (W - 2) * 90.0;
      if abs (got_ang - exp_ang) > 180.0 then
        got_ang := got_ang + 360.0 * sign(exp_ang);
      end if;
      worst_mag := maximum(worst_mag, abs (real(to_integer(mag)) - exp_mag) / exp_mag);
      worst_ang := maximum(worst_ang, abs (got_ang - exp_ang));
      report "point " & integer'image(p) & ": magnitude " & integer'image(to_integer(mag))
        & ", angle " & integer'image(integer(round(got_ang))) & " deg";
    end loop;
    assert worst_mag < 0.002 report "magnitude error too large" severity error;
    assert worst_ang < 0.1 report "angle error too large: " & real'image(worst_ang) severity error;
    report "cordic done, worst angle error below 0.1 degree: " & boolean'image(worst_ang < 0.1);
    running <= false;
    wait;
  end process;
end architecture;
