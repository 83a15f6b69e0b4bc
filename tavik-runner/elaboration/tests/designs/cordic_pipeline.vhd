-- A pipelined CORDIC whose arctangent table and gain are computed at elaboration with math_real, ended by finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package cordic_pkg is
  constant ITER : positive := 16;
  constant W : positive := 20;
  type atan_table_t is array (natural range <>) of signed(W - 1 downto 0);
  function atan_table(n : positive) return atan_table_t;
  function to_angle(r : real) return signed;
  constant GAIN : real;
end package;

package body cordic_pkg is
  function to_angle(r : real) return signed is
  begin
    return to_signed(integer(round(r * 2.0 ** (W - 3))), W);
  end function;

  function atan_table(n : positive) return atan_table_t is
    variable t : atan_table_t(0 to n - 1);
  begin
    for i in t'range loop
      t(i) := to_angle(arctan(2.0 ** (-i)));
    end loop;
    return t;
  end function;

  function cordic_gain(n : positive) return real is
    variable k : real := 1.0;
  begin
    for i in 0 to n - 1 loop
      k := k * sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;

  constant GAIN : real := cordic_gain(ITER);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cordic_pkg.all;

entity cordic is
  port (
    clk : in std_logic;
    start : in std_logic;
    angle : in signed(W - 1 downto 0);
    x0 : in signed(W - 1 downto 0);
    cos_out, sin_out : out signed(W - 1 downto 0);
    ready : out std_logic
  );
end entity;

architecture pipelined of cordic is
  constant ATAN : atan_table_t := atan_table(ITER);
  type stage_t is record
    x, y, z : signed(W - 1 downto 0);
    v : std_logic;
  end record;
  type stages_t is array (0 to ITER) of stage_t;
  signal st : stages_t := (others => (x | y | z => (others => '0'), v => '0'));
begin
  st(0) <= (x => x0, y => (others => '0'), z => angle, v => start);

  gen : for i in 0 to ITER - 1 generate
    process (clk)
      variable s : stage_t;
    begin
      if rising_edge(clk) then
        s := st(i);
        if s.z(W - 1) = '0' then
          st(i + 1) <= (x => s.x - shift_right(s.y, i), y => s.y + shift_right(s.x, i), z => s.z - ATAN(i), v => s.v);
        else
          st(i + 1) <= (x => s.x + shift_right(s.y, i), y => s.y - shift_right(s.x, i), z => s.z + ATAN(i), v => s.v);
        end if;
      end if;
    end process;
  end generate;

  cos_out <= st(ITER).x;
  sin_out <= st(ITER).y;
  ready <= st(ITER).v;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.env.all;
use work.cordic_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start, ready : std_logic := '0';
  signal angle, x0, c, s : signed(W - 1 downto 0) := (others => '0');
  type real_vector_t is array (natural range <>) of real;
  constant ANGLES : real_vector_t := (0.0, 0.5, -0.5, 1.0, MATH_PI / 4.0, -MATH_PI / 3.0, 1.5);
begin
  clk <= not clk after 5 ns;
  dut : entity work.cordic port map (clk, start, angle, x0, c, s, ready);

  driver : process
  begin
    report "gain " & to_string(GAIN, 6);
    x0 <= to_angle(1.0 / GAIN);
    for i in ANGLES'range loop
      angle <= to_angle(ANGLES(i));
      start <= '1';
      wait until rising_edge(clk);
    end loop;
    start <= '0';
    wait;
  end process;

  checker : process
    variable n : natural := 0;
    variable cr, sr, err : real;
    variable worst : real := 0.0;
  begin
    wait until rising_edge(clk) and ready = '1';
    cr := real(to_integer(c)) / 2.0 ** (W - 3);
    sr := real(to_integer(s)) / 2.0 ** (W - 3);
    err := maximum(abs (cr - cos(ANGLES(n))), abs (sr - sin(ANGLES(n))));
    worst := maximum(worst, err);
    report "angle " & to_string(ANGLES(n), 4) & ": cos " & to_string(cr, 4) & " sin " & to_string(sr, 4);
    assert err < 1.0e-3 report "cordic error " & real'image(err) severity error;
    n := n + 1;
    if n = ANGLES'length then
      report "worst error below 1e-3: " & boolean'image(worst < 1.0e-3) & " at " & to_string(now);
      finish;
    end if;
  end process;
end architecture;
