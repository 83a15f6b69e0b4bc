-- A pipelined CORDIC in rotation mode computing sine and cosine of a signed phase in fixed point: the
-- arctangent table and the gain correction come from math_real at elaboration, one stage per
-- generate iteration with registered x/y/z, quadrant folding at the input; a bench sweeps phases
-- and compares with math_real.sin/cos, reporting the worst error in units of the last place.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package cordic_pkg is
  constant STAGES : positive := 16;
  constant WIDTH : positive := 18;            -- x, y: 2 integer bits, 16 fraction bits
  constant PHASE_BITS : positive := 20;       -- full circle = 2**PHASE_BITS
  type atan_table_t is array (0 to STAGES - 1) of signed(PHASE_BITS - 1 downto 0);
  function atan_table return atan_table_t;
  function cordic_gain_inverse return signed;
end package;

package body cordic_pkg is
  function atan_table return atan_table_t is
    variable t : atan_table_t;
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(arctan(2.0 ** (-i)) / MATH_2_PI * 2.0 ** PHASE_BITS)), PHASE_BITS);
    end loop;
    return t;
  end function;

  function cordic_gain_inverse return signed is
    variable k : real := 1.0;
  begin
    for i in 0 to STAGES - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return to_signed(integer(round(k * 2.0 ** (WIDTH - 2))), WIDTH);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cordic_pkg.all;

entity cordic is
  port (clk : in std_logic; valid_in : in std_logic; phase : in signed(PHASE_BITS - 1 downto 0);
        valid_out : out std_logic; sin_out, cos_out : out signed(WIDTH - 1 downto 0));
end entity;

architecture pipelined of cordic is
  constant ATAN : atan_table_t := atan_table;
  type vec_t is array (0 to STAGES) of signed(WIDTH - 1 downto 0);
  type phase_vec_t is array (0 to STAGES) of signed(PHASE_BITS - 1 downto 0);
  signal x, y : vec_t := (others => (others => '0'));
  signal z : phase_vec_t := (others => (others => '0'));
  signal valid : std_logic_vector(0 to STAGES) := (others => '0');
  constant QUARTER : signed(PHASE_BITS - 1 downto 0) := to_signed(2 ** (PHASE_BITS - 2), PHASE_BITS);
begin
  -- fold the phase into [-90, 90] degrees, starting from the gain-corrected unit vector
  input : process (clk)
    variable p : signed(PHASE_BITS - 1 downto 0);
    variable k : signed(WIDTH - 1 downto 0);
  begin
    if rising_edge(clk) then
      k := cordic_gain_inverse;
      p := phase;
      valid(0) <= valid_in;
      if p > QUARTER then
        x(0) <= (others => '0');
        y(0) <= k;
        z(0) <= p - QUARTER;
      elsif p < -QUARTER then
        x(0) <= (others => '0');
        y(0) <= -k;
        z(0) <= p + QUARTER;
      else
        x(0) <= k;
        y(0) <= (others => '0');
        z(0) <= p;
      end if;
    end if;
  end process;

  stage_gen : for i in 0 to STAGES - 1 generate
    stage : process (clk)
    begin
      if rising_edge(clk) then
        valid(i + 1) <= valid(i);
        if z(i) >= 0 then
          x(i + 1) <= x(i) - shift_right(y(i), i);
          y(i + 1) <= y(i) + shift_right(x(i), i);
          z(i + 1) <= z(i) - ATAN(i);
        else
          x(i + 1) <= x(i) + shift_right(y(i), i);
          y(i + 1) <= y(i) - shift_right(x(i), i);
          z(i + 1) <= z(i) + ATAN(i);
        end if;
      end if;
    end process;
  end generate;

  valid_out <= valid(STAGES);
  cos_out <= x(STAGES);
  sin_out <= y(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cordic_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant SAMPLES : positive := 72;
  signal clk : std_logic := '0';
  signal valid_in, valid_out : std_logic := '0';
  signal phase : signed(PHASE_BITS - 1 downto 0) := (others => '0');
  signal sin_out, cos_out : signed(WIDTH - 1 downto 0);
  signal stop : boolean := false;

  function to_phase(deg : real) return signed is
  begin
    return to_signed(integer(round(deg / 360.0 * 2.0 ** PHASE_BITS)), PHASE_BITS);
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.cordic port map (clk, valid_in, phase, valid_out, sin_out, cos_out);

  drive : process
  begin
    wait until rising_edge(clk);
    for n in 0 to SAMPLES - 1 loop
      valid_in <= '1';
      phase <= to_phase(-180.0 + 5.0 * real(n) + 0.3);
      wait until rising_edge(clk);
    end loop;
    valid_in <= '0';
    wait;
  end process;

  check : process
    constant SCALE : real := 2.0 ** (WIDTH - 2);
    variable angle, es, ec, worst : real := 0.0;
    variable worst_at : integer := 0;
  begin
    assert atan_table(0) = to_signed(2 ** (PHASE_BITS - 3), PHASE_BITS) report "atan(1) is 45 degrees" severity error;
    for n in 0 to SAMPLES - 1 loop
      wait until rising_edge(clk) and valid_out = '1';
      angle := (-180.0 + 5.0 * real(n) + 0.3) * MATH_PI / 180.0;
      es := abs (real(to_integer(sin_out)) - sin(angle) * SCALE);
      ec := abs (real(to_integer(cos_out)) - cos(angle) * SCALE);
      if realmax(es, ec) > worst then
        worst := realmax(es, ec);
        worst_at := n;
      end if;
      if n mod 18 = 0 then
        report "angle " & integer'image(-1800 + 50 * n + 3) & " tenths of a degree: sin " & integer'image(to_integer(sin_out)) & " cos "
               & integer'image(to_integer(cos_out));
      end if;
    end loop;
    report "worst error " & integer'image(integer(ceil(worst))) & " lsb at sample " & integer'image(worst_at)
           & ", gain 1/K = " & integer'image(to_integer(cordic_gain_inverse));
    assert worst < 8.0 report "CORDIC error too large" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
