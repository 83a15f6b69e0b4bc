-- Arithmetic cores: a pipelined CORDIC rotator whose angle table is computed
-- with math_real at elaboration, a logarithmic barrel shifter built from
-- generate stages, a radix-2 Booth multiplier and a restoring divider.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity cordic_rot is
  generic (
    W      : positive := 16;
    STAGES : positive := 12
  );
  port (
    clk     : in  std_logic;
    x_in    : in  signed(W - 1 downto 0);
    y_in    : in  signed(W - 1 downto 0);
    z_in    : in  signed(W - 1 downto 0);   -- angle, full scale = pi
    x_out   : out signed(W - 1 downto 0);
    y_out   : out signed(W - 1 downto 0)
  );
end entity;

architecture rtl of cordic_rot is
  type angle_table_t is array (0 to STAGES - 1) of signed(W - 1 downto 0);

  function make_angles return angle_table_t is
    variable t     : angle_table_t;
    constant SCALE : real := 2.0 ** (W - 1) / MATH_PI;
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(arctan(2.0 ** (-i)) * SCALE)), W);
    end loop;
    return t;
  end function;

  constant ANGLES : angle_table_t := make_angles;

  type vec_t is array (0 to STAGES) of signed(W - 1 downto 0);
  signal xs, ys, zs : vec_t;
begin
  xs(0) <= x_in;
  ys(0) <= y_in;
  zs(0) <= z_in;

  stages_g : for i in 0 to STAGES - 1 generate
    stage : process (clk)
    begin
      if rising_edge(clk) then
        if zs(i)(W - 1) = '0' then
          xs(i + 1) <= xs(i) - shift_right(ys(i), i);
          ys(i + 1) <= ys(i) + shift_right(xs(i), i);
          zs(i + 1) <= zs(i) - ANGLES(i);
        else
          xs(i + 1) <= xs(i) + shift_right(ys(i), i);
          ys(i + 1) <= ys(i) - shift_right(xs(i), i);
          zs(i + 1) <= zs(i) + ANGLES(i);
        end if;
      end if;
    end process;
  end generate stages_g;

  x_out <= xs(STAGES);
  y_out <= ys(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity barrel_shift is
  generic (W : positive := 32; ROTATE : boolean := false);
  port (
    din   : in  std_logic_vector(W - 1 downto 0);
    amt   : in  unsigned(integer(ceil(log2(real(W)))) - 1 downto 0);
    left  : in  std_logic;
    dout  : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture rtl of barrel_shift is
  constant LEVELS : natural := amt'length;
  type stage_t is array (0 to LEVELS) of std_logic_vector(W - 1 downto 0);
  signal st : stage_t;

  function rev (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(v'high - i + v'low) := v(i);
    end loop;
    return r;
  end function;
begin
  st(0) <= rev(din) when left = '1' else din;

  levels_g : for l in 0 to LEVELS - 1 generate
    constant SH : natural := 2 ** l;
  begin
    rot_g : if ROTATE generate
      st(l + 1) <= st(l)(SH - 1 downto 0) & st(l)(W - 1 downto SH) when amt(l) = '1' else st(l);
    else generate
      st(l + 1) <= (W - 1 downto W - SH => '0') & st(l)(W - 1 downto SH) when amt(l) = '1' else st(l);
    end generate rot_g;
  end generate levels_g;

  dout <= rev(st(LEVELS)) when left = '1' else st(LEVELS);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity booth_mul is
  generic (W : positive := 8);
  port (
    clk   : in  std_logic;
    start : in  std_logic;
    a, b  : in  signed(W - 1 downto 0);
    p     : out signed(2 * W - 1 downto 0);
    done  : out std_logic
  );
end entity;

architecture rtl of booth_mul is
  signal acc   : signed(2 * W downto 0);   -- A & Q & q(-1)
  signal mcand : signed(W - 1 downto 0);
  signal count : natural range 0 to W;
  signal busy  : boolean := false;
begin
  process (clk)
    variable hi : signed(W - 1 downto 0);
    variable nxt : signed(2 * W downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' and not busy then
        acc   <= (2 * W downto W + 1 => '0') & b & '0';
        mcand <= a;
        count <= W;
        busy  <= true;
      elsif busy then
        hi := acc(2 * W downto W + 1);
        case std_logic_vector'(acc(1), acc(0)) is
          when "01"   => hi := hi + mcand;
          when "10"   => hi := hi - mcand;
          when others => null;
        end case;
        nxt := hi & acc(W downto 0);
        acc <= shift_right(nxt, 1);
        count <= count - 1;
        if count = 1 then
          busy <= false;
          done <= '1';
        end if;
      end if;
    end if;
  end process;
  p <= acc(2 * W downto 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity restoring_div is
  generic (W : positive := 16);
  port (
    clk       : in  std_logic;
    start     : in  std_logic;
    dividend  : in  unsigned(W - 1 downto 0);
    divisor   : in  unsigned(W - 1 downto 0);
    quotient  : out unsigned(W - 1 downto 0);
    remainder : out unsigned(W - 1 downto 0);
    div_zero  : out std_logic;
    ready     : out std_logic
  );
end entity;

architecture rtl of restoring_div is
  signal r    : unsigned(W downto 0);
  signal q    : unsigned(W - 1 downto 0);
  signal d    : unsigned(W downto 0);
  signal step : integer range -1 to W - 1 := -1;
begin
  process (clk)
    variable trial : unsigned(W downto 0);
    variable shifted : unsigned(W downto 0);
  begin
    if rising_edge(clk) then
      ready <= '0';
      if start = '1' then
        r        <= (others => '0');
        q        <= dividend;
        d        <= '0' & divisor;
        div_zero <= '1' when divisor = 0 else '0';
        step     <= W - 1;
      elsif step >= 0 then
        shifted := r(W - 1 downto 0) & q(q'high);
        trial   := shifted - d;
        q       <= q(W - 2 downto 0) & not trial(W);
        if trial(W) = '1' then
          r <= shifted;
        else
          r <= trial;
        end if;
        if step = 0 then
          ready <= '1';
        end if;
        step <= step - 1;
      end if;
    end if;
  end process;
  quotient  <= q;
  remainder <= r(W - 1 downto 0);
end architecture;
