library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package trig_pkg is
  constant ITER : positive := 12;
  type lut_t is array (natural range <>) of signed(15 downto 0);
  function make_sine(n : positive) return lut_t;
  function make_atan return lut_t;
  constant SINE : lut_t := make_sine(16);
  constant ATAN : lut_t := make_atan;
  constant K_GAIN : signed(15 downto 0) := to_signed(integer(0.607252935 * 2.0 ** 14), 16);
end package;

package body trig_pkg is
  function make_sine(n : positive) return lut_t is
    variable t : lut_t(0 to n - 1);
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(sin(MATH_2_PI * real(i) / real(n)) * 16384.0)), 16);
    end loop;
    return t;
  end function;

  function make_atan return lut_t is
    variable t : lut_t(0 to ITER - 1);
  begin
    for i in t'range loop
      -- angles in units of pi / 2**14
      t(i) := to_signed(integer(round(arctan(2.0 ** (-i)) / MATH_PI * 16384.0)), 16);
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trig_pkg.all;

entity cordic is
  port (clk, start : in std_ulogic; angle : in signed(15 downto 0);
        cos_o, sin_o : out signed(15 downto 0); done : out std_ulogic);
end entity;

architecture rtl of cordic is
begin
  process
    variable x, y, z, xn : signed(17 downto 0);
  begin
    done <= '0';
    wait until rising_edge(clk) and start = '1';
    x := resize(K_GAIN, 18);
    y := (others => '0');
    z := resize(angle, 18);
    for i in 0 to ITER - 1 loop
      wait until rising_edge(clk);
      if z(z'high) = '0' then
        xn := x - shift_right(y, i);
        y := y + shift_right(x, i);
        z := z - ATAN(i);
      else
        xn := x + shift_right(y, i);
        y := y - shift_right(x, i);
        z := z + ATAN(i);
      end if;
      x := xn;
    end loop;
    cos_o <= resize(x, 16);
    sin_o <= resize(y, 16);
    done <= '1';
    wait until rising_edge(clk);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trig_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start, done : std_ulogic := '0';
  signal angle, c, s : signed(15 downto 0) := (others => '0');
  signal stop : boolean := false;
  type angles_t is array (natural range <>) of integer;
  constant angles : angles_t := (0, 4096, 8192, -4096, 2731);   -- 0, 45, 90, -45, 30 degrees
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.cordic port map (clk, start, angle, c, s, done);
  process
  begin
    report "sine lut " & integer'image(to_integer(SINE(0))) & " " & integer'image(to_integer(SINE(2)))
      & " " & integer'image(to_integer(SINE(4))) & " " & integer'image(to_integer(SINE(12)))
      & " atan0 " & integer'image(to_integer(ATAN(0))) & " atan11 " & integer'image(to_integer(ATAN(11)))
      & " k " & integer'image(to_integer(K_GAIN));
    for i in angles'range loop
      angle <= to_signed(angles(i), 16);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      report "angle " & integer'image(angles(i)) & " cos " & integer'image(to_integer(c)) & " sin "
        & integer'image(to_integer(s));
      assert abs (to_integer(c) ** 2 + to_integer(s) ** 2 - 16384 ** 2) < 16384 * 64 severity error;
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
