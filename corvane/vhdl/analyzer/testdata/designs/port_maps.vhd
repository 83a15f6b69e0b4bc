-- Port and generic maps: individual association of record and array formals, slices,
-- inertial and expression actuals, open, defaults, conversion functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    data  : std_logic_vector(15 downto 0);
    valid : std_logic;
    last  : std_logic;
  end record;
  type stream_array_t is array (natural range <>) of stream_t;
  function to_byte_count (n : natural) return std_logic_vector;
  function from_count (v : std_logic_vector) return natural;
end package;

package body stream_pkg is
  function to_byte_count (n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 8));
  end function;

  function from_count (v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_stage is
  generic (
    WIDTH   : positive := 16;
    INVERT  : boolean := false;
    LABEL_S : string := "stage"
  );
  port (
    clk      : in  std_logic;
    rst      : in  std_logic := '0';
    s_in     : in  stream_t;
    s_out    : out stream_t;
    ready    : out std_logic;
    count    : out std_logic_vector(7 downto 0);
    mask     : in  std_logic_vector(WIDTH - 1 downto 0) := (others => '1')
  );
end entity;

architecture rtl of stream_stage is
  signal n : natural range 0 to 255 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      s_out.valid <= s_in.valid;
      s_out.last  <= s_in.last;
      if INVERT then
        s_out.data <= not s_in.data and mask;
      else
        s_out.data <= s_in.data and mask;
      end if;
      if rst = '1' then
        n <= 0;
      elsif s_in.valid = '1' then
        n <= (n + 1) mod 256;
      end if;
    end if;
  end process;
  ready <= not rst;
  count <= to_byte_count(n);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_pipeline is
  generic (STAGES : positive := 3);
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    in_data  : in  std_logic_vector(15 downto 0);
    in_valid : in  std_logic;
    in_last  : in  std_logic;
    out_data : out std_logic_vector(15 downto 0);
    out_valid: out std_logic;
    total    : out natural
  );
end entity;

architecture structural of stream_pipeline is
  signal links : stream_array_t(0 to STAGES);
  signal readies : std_logic_vector(0 to STAGES - 1);
  type counts_t is array (0 to STAGES - 1) of natural;
  signal counts : counts_t;
  signal first_count : std_logic_vector(7 downto 0);
  signal half_mask : std_logic_vector(15 downto 0);
begin
  half_mask <= x"00FF";

  first : entity work.stream_stage
    generic map (WIDTH => 16, LABEL_S => "first")
    port map (
      clk        => clk,
      rst        => rst,
      s_in.data  => in_data,
      s_in.valid => in_valid,
      s_in.last  => in_last,
      s_out      => links(1),
      ready      => readies(0),
      count      => first_count,
      mask(15 downto 8) => half_mask(7 downto 0),
      mask(7 downto 0)  => x"FF");

  counts(0) <= from_count(first_count);

  rest : for i in 1 to STAGES - 1 generate
    stage : entity work.stream_stage
      generic map (INVERT => i mod 2 = 1, LABEL_S => "stage" & integer'image(i))
      port map (
        clk   => clk,
        rst   => rst or not readies(i - 1),
        s_in  => links(i),
        s_out => links(i + 1),
        ready => readies(i),
        from_count(count) => counts(i));
  end generate;

  out_data  <= links(STAGES).data;
  out_valid <= links(STAGES).valid;

  process (all)
    variable sum : natural;
  begin
    sum := 0;
    for i in counts'range loop
      sum := sum + counts(i);
    end loop;
    total <= sum;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.stream_pkg.all;

entity stream_top is
  port (clk : in std_logic; d : in std_logic_vector(15 downto 0); q : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of stream_top is
  component stream_pipeline is
    generic (STAGES : positive := 3);
    port (
      clk      : in  std_logic;
      rst      : in  std_logic;
      in_data  : in  std_logic_vector(15 downto 0);
      in_valid : in  std_logic;
      in_last  : in  std_logic;
      out_data : out std_logic_vector(15 downto 0);
      out_valid: out std_logic;
      total    : out natural);
  end component;
  signal delayed : std_logic_vector(15 downto 0);
begin
  pipe : stream_pipeline
    generic map (STAGES => 4)
    port map (
      clk       => clk,
      rst       => '0',
      in_data   => inertial d,
      in_valid  => '1',
      in_last   => d(0) and d(1),
      out_data  => delayed,
      out_valid => open,
      total     => open);
  q <= delayed;
end architecture;
