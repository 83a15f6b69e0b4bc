-- A pipelined CORDIC rotator in ieee.fixed_pkg sfixed arithmetic computing sine and cosine, checked
-- against math_real within a tolerance, with the arctangent table computed at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;

package cordic_pkg is
  constant STAGES : positive := 14;
  subtype coord_t is sfixed(1 downto -16);
  subtype angle_t is sfixed(2 downto -16);
  type angle_table_t is array (0 to STAGES - 1) of angle_t;
  type coord_array is array (natural range <>) of coord_t;
  type angle_array is array (natural range <>) of angle_t;

  function make_table return angle_table_t;
  function cordic_gain(n : positive) return real;
  constant ATAN_TABLE : angle_table_t;
  constant INV_GAIN : coord_t;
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

  function cordic_gain(n : positive) return real is
    variable k : real := 1.0;
  begin
    for i in 0 to n - 1 loop
      k := k * sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;

  constant ATAN_TABLE : angle_table_t := make_table;
  constant INV_GAIN : coord_t := to_sfixed(1.0 / cordic_gain(STAGES), coord_t'high, coord_t'low);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.cordic_pkg.all;

entity cordic_stage is
  generic (SHIFT : natural);
  port (
    clk : in std_logic;
    x_in, y_in : in coord_t;
    z_in : in angle_t;
    valid_in : in std_logic;
    x_out, y_out : out coord_t;
    z_out : out angle_t;
    valid_out : out std_logic);
end entity;

architecture rtl of cordic_stage is
begin
  process (clk)
    variable dx, dy : coord_t;
  begin
    if rising_edge(clk) then
      dx := shift_right(x_in, SHIFT);
      dy := shift_right(y_in, SHIFT);
      if z_in(z_in'high) = '0' then
        x_out <= resize(x_in - dy, x_out);
        y_out <= resize(y_in + dx, y_out);
        z_out <= resize(z_in - ATAN_TABLE(SHIFT), z_out);
      else
        x_out <= resize(x_in + dy, x_out);
        y_out <= resize(y_in - dx, y_out);
        z_out <= resize(z_in + ATAN_TABLE(SHIFT), z_out);
      end if;
      valid_out <= valid_in;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.cordic_pkg.all;

entity cordic is
  port (
    clk : in std_logic;
    angle : in angle_t;
    start : in std_logic;
    cosine, sine : out coord_t;
    done : out std_logic);
end entity;

architecture pipelined of cordic is
  signal xs, ys : coord_array(0 to STAGES);
  signal zs : angle_array(0 to STAGES);
  signal valids : std_logic_vector(0 to STAGES);
begin
  xs(0) <= INV_GAIN;
  ys(0) <= (others => '0');
  zs(0) <= angle;
  valids(0) <= start;

  pipe : for i in 0 to STAGES - 1 generate
    stage : entity work.cordic_stage
      generic map (SHIFT => i)
      port map (clk => clk, x_in => xs(i), y_in => ys(i), z_in => zs(i), valid_in => valids(i),
                x_out => xs(i + 1), y_out => ys(i + 1), z_out => zs(i + 1), valid_out => valids(i + 1));
  end generate;

  cosine <= xs(STAGES);
  sine <= ys(STAGES);
  done <= valids(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use work.cordic_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 5 ns;
  constant STEPS : positive := 12;
  constant TOLERANCE : real := 2.0 ** (-12);

  signal clk : std_logic := '0';
  signal angle : angle_t := (others => '0');
  signal start, done : std_logic := '0';
  signal cosine, sine : coord_t;
  signal stop : boolean := false;

  function angle_of(step : natural) return real is
  begin
    return -MATH_PI_OVER_2 + MATH_PI * real(step) / real(STEPS);
  end function;
begin
  clk <= not clk after PERIOD / 2 when not stop;

  dut : entity work.cordic port map (clk, angle, start, cosine, sine, done);

  driver : process
  begin
    report "gain " & real'image(round(cordic_gain(STAGES) * 1.0e6) / 1.0e6) & " inverse "
      & to_string(INV_GAIN) & " atan(1) " & to_hstring(ATAN_TABLE(0));
    for step in 0 to STEPS loop
      wait until rising_edge(clk);
      angle <= to_sfixed(angle_of(step), angle'high, angle'low);
      start <= '1';
    end loop;
    wait until rising_edge(clk);
    start <= '0';
    wait;
  end process;

  checker : process
    variable step : natural := 0;
    variable expected_c, expected_s, got_c, got_s, worst : real := 0.0;
    variable failures : natural := 0;
  begin
    while step <= STEPS loop
      wait until rising_edge(clk) and done = '1' for 1 us;
      if done /= '1' then
        report "pipeline never produced a result" severity failure;
      end if;
      expected_c := cos(angle_of(step));
      expected_s := sin(angle_of(step));
      got_c := to_real(cosine);
      got_s := to_real(sine);
      worst := realmax(worst, realmax(abs (got_c - expected_c), abs (got_s - expected_s)));
      if abs (got_c - expected_c) > TOLERANCE or abs (got_s - expected_s) > TOLERANCE then
        failures := failures + 1;
        report "step " & integer'image(step) & " cos " & real'image(got_c) & " sin " & real'image(got_s)
          severity error;
      end if;
      if step mod 4 = 0 then
        report "angle " & to_string(angle_of(step), 4) & ": cos " & to_string(cosine) & " sin "
          & to_hstring(sine) & " (" & to_string(got_s, 5) & ")";
      end if;
      step := step + 1;
    end loop;
    report integer'image(step) & " angles, " & integer'image(failures) & " outside tolerance, worst error below 2**-13: "
      & boolean'image(worst < 2.0 ** (-13)) & ", latency " & time'image(STAGES * PERIOD);
    stop <= true;
    wait;
  end process;
end architecture;
