-- Iterative rotation-mode CORDIC on signed fixed point: the arctangent
-- table is a constant computed with math_real, the gain correction too,
-- and each iteration uses shift_right on signed values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity cordic is
  generic (W : positive := 18; ITER : positive := 14);
  port (
    clk, start : in std_logic;
    angle : in signed(W - 1 downto 0);    -- radians, FRAC fractional bits
    cos_o, sin_o : out signed(W - 1 downto 0);
    done : out std_logic
  );
end entity;

architecture rtl of cordic is
  constant FRAC : natural := W - 3;
  type atan_table is array (0 to ITER - 1) of signed(W - 1 downto 0);
  function make_atan return atan_table is
    variable t : atan_table;
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(arctan(2.0 ** (-i)) * 2.0 ** FRAC)), W);
    end loop;
    return t;
  end function;
  function cordic_gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to ITER - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;
  constant ATAN : atan_table := make_atan;
  constant K0 : signed(W - 1 downto 0) := to_signed(integer(round(cordic_gain * 2.0 ** FRAC)), W);
  signal x, y, z : signed(W - 1 downto 0);
  signal i : natural range 0 to ITER := ITER;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        x <= K0;
        y <= (others => '0');
        z <= angle;
        i <= 0;
      elsif i < ITER then
        if z >= 0 then
          x <= x - shift_right(y, i);
          y <= y + shift_right(x, i);
          z <= z - ATAN(i);
        else
          x <= x + shift_right(y, i);
          y <= y - shift_right(x, i);
          z <= z + ATAN(i);
        end if;
        i <= i + 1;
        if i = ITER - 1 then
          done <= '1';
        end if;
      end if;
    end if;
  end process;
  cos_o <= x;
  sin_o <= y;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 18;
  constant FRAC : natural := W - 3;
  signal clk, start, done : std_logic := '0';
  signal angle, c, s : signed(W - 1 downto 0);
  signal finished : boolean := false;
  type real_list is array (natural range <>) of real;
  constant ANGLES : real_list := (0.0, MATH_PI / 6.0, MATH_PI / 4.0, -MATH_PI / 3.0, 1.5);
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.cordic generic map (W, 14) port map (clk, start, angle, c, s, done);

  process
    variable cr, sr, worst : real := 0.0;
  begin
    for k in ANGLES'range loop
      angle <= to_signed(integer(round(ANGLES(k) * 2.0 ** FRAC)), W);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      cr := real(to_integer(c)) / 2.0 ** FRAC;
      sr := real(to_integer(s)) / 2.0 ** FRAC;
      worst := realmax(worst, realmax(abs (cr - cos(ANGLES(k))), abs (sr - sin(ANGLES(k)))));
      report "angle " & integer'image(integer(ANGLES(k) * 1000.0)) & " mrad: cos*1000 "
        & integer'image(integer(cr * 1000.0)) & " sin*1000 " & integer'image(integer(sr * 1000.0));
    end loop;
    assert worst < 1.0e-3 report "cordic error too large" severity error;
    report "error within 1e-3: " & boolean'image(worst < 1.0e-3);
    finished <= true;
    wait;
  end process;
end architecture;
