-- Pipelined CORDIC in rotation mode: a for-generate of stages with an arctangent table from math_real.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity cordic is
  generic (W : positive := 18; STAGES : positive := 14);
  port (clk : in std_logic; angle : in signed(W - 1 downto 0);
        cos_o, sin_o : out signed(W - 1 downto 0));
end entity;

architecture pipelined of cordic is
  type vec_t is array (0 to STAGES) of signed(W downto 0);
  type atan_t is array (0 to STAGES - 1) of signed(W downto 0);
  function atan_table return atan_t is
    variable t : atan_t;
  begin
    for i in t'range loop
      -- angles in units of pi / 2**(W-1)
      t(i) := to_signed(integer(round(arctan(2.0 ** (-i)) / MATH_PI * 2.0 ** (W - 1))), W + 1);
    end loop;
    return t;
  end function;
  constant ATAN : atan_t := atan_table;
  -- 1/K scaled so the outputs land near full scale
  constant X0 : signed(W downto 0) := to_signed(integer(0.607252935 * 2.0 ** (W - 2)), W + 1);
  signal xs, ys, zs : vec_t := (others => (others => '0'));
begin
  xs(0) <= X0;
  ys(0) <= (others => '0');
  zs(0) <= resize(angle, W + 1);

  stage : for i in 0 to STAGES - 1 generate
    process (clk) begin
      if rising_edge(clk) then
        if zs(i) >= 0 then
          xs(i + 1) <= xs(i) - shift_right(ys(i), i);
          ys(i + 1) <= ys(i) + shift_right(xs(i), i);
          zs(i + 1) <= zs(i) - ATAN(i);
        else
          xs(i + 1) <= xs(i) + shift_right(ys(i), i);
          ys(i + 1) <= ys(i) - shift_right(xs(i), i);
          zs(i + 1) <= zs(i) + ATAN(i);
        end if;
      end if;
    end process;
  end generate;

  cos_o <= resize(xs(STAGES), W);
  sin_o <= resize(ys(STAGES), W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 18;
  constant STAGES : positive := 14;
  type real_array is array (natural range <>) of real;
  constant DEGREES : real_array := (0.0, 30.0, 45.0, 60.0, -45.0, 89.0, -80.0);
  signal clk : std_logic := '0';
  signal angle, c, s : signed(W - 1 downto 0) := (others => '0');
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.cordic generic map (W, STAGES) port map (clk, angle, c, s);

  process
    constant SCALE : real := 2.0 ** (W - 2);
    variable cr, sr, err : real;
    variable worst : real := 0.0;
  begin
    for k in DEGREES'range loop
      angle <= to_signed(integer(DEGREES(k) / 180.0 * 2.0 ** (W - 1)), W);
      for i in 0 to STAGES loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      cr := real(to_integer(c)) / SCALE;
      sr := real(to_integer(s)) / SCALE;
      err := maximum(abs (cr - cos(DEGREES(k) * MATH_PI / 180.0)), abs (sr - sin(DEGREES(k) * MATH_PI / 180.0)));
      worst := maximum(worst, err);
      report "angle " & integer'image(integer(DEGREES(k))) & ": cos " & integer'image(to_integer(c))
        & " sin " & integer'image(to_integer(s)) & " within 1e-3 " & boolean'image(err < 1.0e-3);
    end loop;
    assert worst < 1.0e-3 report "cordic error too large" severity error;
    finished <= true;
    wait;
  end process;
end architecture;
