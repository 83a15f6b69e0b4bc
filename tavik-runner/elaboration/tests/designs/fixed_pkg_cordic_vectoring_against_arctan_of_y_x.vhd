-- CORDIC in vectoring mode: magnitude and angle of (x, y), checked against sqrt and arctan(y, x).
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity cordic_vec is
  generic (STAGES : positive := 14);
  port (clk : in std_logic;
        start : in std_logic;
        xin, yin : in sfixed(2 downto -13);
        mag : out sfixed(3 downto -13);
        ang : out sfixed(2 downto -13);
        done : out std_logic);
end entity;
architecture rtl of cordic_vec is
  type angle_table is array (0 to STAGES - 1) of sfixed(2 downto -13);
  function atan_table return angle_table is
    variable t : angle_table;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), 2, -13);
    end loop;
    return t;
  end function;
  constant ATANS : angle_table := atan_table;
  -- the gain of the iterations, removed at the end
  function inv_gain return sfixed is
    variable k : real := 1.0;
  begin
    for i in 0 to STAGES - 1 loop
      k := k * sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return to_sfixed(1.0 / k, 0, -15);
  end function;
  constant KINV : sfixed(0 downto -15) := inv_gain;
begin
  process (clk) is
    variable x, y : sfixed(4 downto -13);
    variable z : sfixed(2 downto -13);
    variable i : integer range 0 to STAGES := STAGES;
    variable xs : sfixed(4 downto -13);
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        -- fold into the right half plane
        if xin < 0 then
          x := resize(-xin, x);
          y := resize(-yin, y);
          if yin < 0 then z := to_sfixed(-MATH_PI, z); else z := to_sfixed(MATH_PI, z); end if;
        else
          x := resize(xin, x);
          y := resize(yin, y);
          z := (others => '0');
        end if;
        i := 0;
      elsif i < STAGES then
        xs := x;
        if y < 0 then
          x := resize(x - shift_right(y, i), x);
          y := resize(y + shift_right(xs, i), y);
          z := resize(z - ATANS(i), z);
        else
          x := resize(x + shift_right(y, i), x);
          y := resize(y - shift_right(xs, i), y);
          z := resize(z + ATANS(i), z);
        end if;
        i := i + 1;
        if i = STAGES then
          mag <= resize(x * KINV, mag, fixed_saturate, fixed_round);
          ang <= z;
          done <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal start, done : std_logic := '0';
  signal xin, yin, ang : sfixed(2 downto -13) := (others => '0');
  signal mag : sfixed(3 downto -13);
  signal running : boolean := true;
  type point is record x, y : real; end record;
  type points is array (natural range <>) of point;
  constant P : points := ((1.0, 0.0), (0.0, 1.0), (-1.0, 0.5), (-0.75, -0.75), (2.5, -1.25), (0.1, 0.05), (-3.0, 0.001), (1.5, 3.5));
begin
  dut : entity work.cordic_vec port map (clk, start, xin, yin, mag, ang, done);
  clk <= not clk after 5 ns when running;
  process
    variable rm, ra, em, ea, worst_m, worst_a : real := 0.0;
  begin
    for k in P'range loop
      xin <= to_sfixed(P(k).x, xin);
      yin <= to_sfixed(P(k).y, yin);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      rm := sqrt(to_real(xin) ** 2 + to_real(yin) ** 2);
      ra := arctan(to_real(yin), to_real(xin));
      em := abs(to_real(mag) - rm);
      ea := abs(to_real(ang) - ra);
      worst_m := realmax(worst_m, em);
      worst_a := realmax(worst_a, ea);
      report "(" & to_string(to_real(xin), 4) & "," & to_string(to_real(yin), 4) & ") mag " & to_string(mag) & " = " & real'image(to_real(mag))
        & " ref " & to_string(rm, 6) & " ang " & to_hstring(ang) & " = " & real'image(to_real(ang)) & " ref " & to_string(ra, 6)
        & " deg " & to_string(to_real(ang) * MATH_RAD_TO_DEG, 2);
      assert em < 2.0 ** (-9) report "magnitude off by " & real'image(em) severity error;
      assert ea < 2.0 ** (-9) report "angle off by " & real'image(ea) severity error;
    end loop;
    report "worst magnitude error " & real'image(worst_m) & " worst angle error " & real'image(worst_a);
    running <= false;
    wait;
  end process;
end architecture;
