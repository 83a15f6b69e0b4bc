library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
library dsp_math;

-- A pipelined CORDIC in rotation mode, one iteration a stage: it rotates (x_in, y_in) by angle, which
-- must lie within a quarter turn of zero; the outputs carry the CORDIC gain unless the inputs were
-- scaled by its inverse. A tag follows each sample through the pipeline.
entity cordic_rotator is
  generic (
    DATA_FRAC  : positive := 14;
    ANGLE_FRAC : positive := 16;
    ITER       : positive := 14;
    TAG_W      : positive := 1
  );
  port (
    clk      : in  std_logic;
    valid_in : in  std_logic;
    x_in     : in  sfixed(1 downto -DATA_FRAC);
    y_in     : in  sfixed(1 downto -DATA_FRAC);
    angle    : in  sfixed(2 downto -ANGLE_FRAC);
    tag_in   : in  std_logic_vector(TAG_W - 1 downto 0);
    valid_out : out std_logic;
    x_out    : out sfixed(1 downto -DATA_FRAC);
    y_out    : out sfixed(1 downto -DATA_FRAC);
    tag_out  : out std_logic_vector(TAG_W - 1 downto 0)
  );
end entity;

architecture rtl of cordic_rotator is
  package tables is new dsp_math.cordic_tables_gpkg
    generic map (ANGLE_FRAC => ANGLE_FRAC, ITER => ITER);
  use tables.all;

  -- Two guard bits above and below the data.
  subtype wide_t is sfixed(2 downto -(DATA_FRAC + 2));
  type stage_t is record
    valid : std_logic;
    x, y  : wide_t;
    z     : angle_t;
    tag   : std_logic_vector(TAG_W - 1 downto 0);
  end record;
  type pipe_t is array (0 to ITER) of stage_t;
  signal pipe : pipe_t;
begin
  pipe(0) <= (valid => valid_in, x => resize(x_in, wide_t'high, wide_t'low),
              y => resize(y_in, wide_t'high, wide_t'low), z => angle, tag => tag_in);

  stages : for i in 0 to ITER - 1 generate
    process (clk)
      variable s  : stage_t;
      variable dx, dy : wide_t;
    begin
      if rising_edge(clk) then
        s  := pipe(i);
        dx := shift_right(s.x, i);
        dy := shift_right(s.y, i);
        if s.z(s.z'high) = '0' then
          pipe(i + 1).x <= resize(s.x - dy, wide_t'high, wide_t'low);
          pipe(i + 1).y <= resize(s.y + dx, wide_t'high, wide_t'low);
          pipe(i + 1).z <= resize(s.z - ATANS(i), angle_t'high, angle_t'low);
        else
          pipe(i + 1).x <= resize(s.x + dy, wide_t'high, wide_t'low);
          pipe(i + 1).y <= resize(s.y - dx, wide_t'high, wide_t'low);
          pipe(i + 1).z <= resize(s.z + ATANS(i), angle_t'high, angle_t'low);
        end if;
        pipe(i + 1).valid <= s.valid;
        pipe(i + 1).tag   <= s.tag;
      end if;
    end process;
  end generate;

  valid_out <= pipe(ITER).valid;
  x_out     <= resize(pipe(ITER).x, 1, -DATA_FRAC);
  y_out     <= resize(pipe(ITER).y, 1, -DATA_FRAC);
  tag_out   <= pipe(ITER).tag;
end architecture;
