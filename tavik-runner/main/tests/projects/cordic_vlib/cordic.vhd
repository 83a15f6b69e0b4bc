library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

-- Iterative CORDIC in rotation mode: one iteration per clock; angles in radians in [-pi/2, pi/2].
entity cordic is
  generic (ITERATIONS : positive := 14);
  port (
    clk   : in  std_ulogic;
    start : in  std_ulogic;
    angle : in  sfixed(2 downto -15);
    done  : out std_ulogic;
    cos_o : out sfixed(1 downto -15);
    sin_o : out sfixed(1 downto -15));
end entity cordic;

architecture rtl of cordic is
  subtype acc_t is sfixed(2 downto -17);
  type atan_table is array (0 to ITERATIONS - 1) of acc_t;

  function make_table return atan_table is
    variable t : atan_table;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), acc_t'high, acc_t'low);
    end loop;
    return t;
  end function;

  function gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to ITERATIONS - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;

  constant ATAN : atan_table := make_table;
  signal x, y, z : acc_t;
  signal step : natural range 0 to ITERATIONS := ITERATIONS;
begin
  process (clk)
    variable dx, dy : acc_t;
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        x <= to_sfixed(gain, acc_t'high, acc_t'low);
        y <= (others => '0');
        z <= resize(angle, acc_t'high, acc_t'low);
        step <= 0;
      elsif step < ITERATIONS then
        dx := shift_right(x, step);
        dy := shift_right(y, step);
        if z(z'high) = '0' then
          x <= resize(x - dy, x);
          y <= resize(y + dx, y);
          z <= resize(z - ATAN(step), z);
        else
          x <= resize(x + dy, x);
          y <= resize(y - dx, y);
          z <= resize(z + ATAN(step), z);
        end if;
        step <= step + 1;
        if step = ITERATIONS - 1 then
          done <= '1';
        end if;
      end if;
    end if;
  end process;
  cos_o <= resize(x, cos_o'high, cos_o'low);
  sin_o <= resize(y, sin_o'high, sin_o'low);
end architecture rtl;
