-- CORDIC rotation in sfixed with generic widths, pipelined stages via generate, slv ports
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

package cordic_pkg is
  constant STAGES : natural := 12;
  subtype angle_t is sfixed(2 downto -13);
  type angle_table_t is array (0 to STAGES - 1) of angle_t;
  function make_table return angle_table_t;
  type vec_t is record
    x, y : sfixed(1 downto -14);
    z : angle_t;
  end record;
  type vec_arr is array (natural range <>) of vec_t;
end package;

package body cordic_pkg is
  function make_table return angle_table_t is
    variable t : angle_table_t;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), angle_t'high, angle_t'low);
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use work.cordic_pkg.all;

entity cordic is
  port (clk : in std_logic;
        angle_slv : in std_logic_vector(15 downto 0);
        cos_slv, sin_slv : out std_logic_vector(15 downto 0));
end entity;

architecture pipe of cordic is
  constant ATAN : angle_table_t := make_table;
  constant K : sfixed(1 downto -14) := to_sfixed(0.6072529350, 1, -14);
  signal pipe_s : vec_arr(0 to STAGES);
begin
  pipe_s(0) <= (x => K, y => (others => '0'), z => to_sfixed(angle_slv, angle_t'high, angle_t'low));
  stage_g : for i in 0 to STAGES - 1 generate
    process (clk)
      variable v : vec_t;
    begin
      if rising_edge(clk) then
        v := pipe_s(i);
        if v.z(v.z'high) = '0' then
          pipe_s(i + 1).x <= resize(v.x - shift_right(v.y, i), v.x'high, v.x'low, fixed_wrap, fixed_truncate);
          pipe_s(i + 1).y <= resize(v.y + shift_right(v.x, i), v.y'high, v.y'low, fixed_wrap, fixed_truncate);
          pipe_s(i + 1).z <= resize(v.z - ATAN(i), v.z'high, v.z'low, fixed_wrap, fixed_truncate);
        else
          pipe_s(i + 1).x <= resize(v.x + shift_right(v.y, i), v.x'high, v.x'low, fixed_wrap, fixed_truncate);
          pipe_s(i + 1).y <= resize(v.y - shift_right(v.x, i), v.y'high, v.y'low, fixed_wrap, fixed_truncate);
          pipe_s(i + 1).z <= resize(v.z + ATAN(i), v.z'high, v.z'low, fixed_wrap, fixed_truncate);
        end if;
      end if;
    end process;
  end generate;
  cos_slv <= to_slv(pipe_s(STAGES).x);
  sin_slv <= to_slv(pipe_s(STAGES).y);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.cordic_pkg.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal ang : std_logic_vector(15 downto 0) := (others => '0');
  signal c, s : std_logic_vector(15 downto 0);
  signal stop_clk : boolean := false;
  constant NANG : natural := 8;
begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.cordic port map (clk, ang, c, s);
  drive : process
    variable a : angle_t;
  begin
    for i in 0 to NANG - 1 + STAGES loop
      a := to_sfixed(-1.5 + 3.0 * real(i mod NANG) / real(NANG), a);
      ang <= to_slv(a);
      wait until rising_edge(clk);
    end loop;
    wait;
  end process;
  check : process
    variable l : line;
    variable cf, sf : sfixed(1 downto -14);
    variable maxerr : real := 0.0;
    variable ar : real;
  begin
    wait until rising_edge(clk);
    for i in 1 to STAGES loop
      wait until rising_edge(clk);
    end loop;
    for i in 0 to NANG - 1 loop
      wait until falling_edge(clk);
      cf := to_sfixed(c, 1, -14);
      sf := to_sfixed(s, cf);
      ar := to_real(to_sfixed(-1.5 + 3.0 * real(i) / real(NANG), angle_t'high, angle_t'low));
      maxerr := realmax(maxerr, abs(to_real(cf) - cos(ar)));
      maxerr := realmax(maxerr, abs(to_real(sf) - sin(ar)));
      swrite(l, "angle ");
      write(l, ar, right, 8, 4);
      swrite(l, " cos ");
      write(l, to_real(cf), right, 9, 5);
      swrite(l, " sin ");
      write(l, to_real(sf), right, 9, 5);
      swrite(l, " hex ");
      write(l, to_hstring(cf) & "/" & to_hstring(sf));
      writeline(output, l);
    end loop;
    report "max error below 1e-3: " & boolean'image(maxerr < 1.0e-3);
    stop_clk <= true;
    wait;
  end process;
end architecture;
