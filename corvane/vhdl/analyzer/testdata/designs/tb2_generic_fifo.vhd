-- A FIFO model with a generic element type and generic image and match functions, checked
-- by a test bench instantiating it for records, vectors and integers; a generic checker
-- procedure instantiated per type; unconstrained arrays of vectors on ports; process (all);
-- if/elsif/else and case generates; inertial and expression actuals in port maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gf2_types_pkg is
  type beat_t is record
    data : std_logic_vector(15 downto 0);
    keep : std_logic_vector(1 downto 0);
    last : boolean;
  end record;
  constant BEAT_IDLE : beat_t := (data => (others => '0'), keep => "00", last => false);
  function beat_image (b : beat_t) return string;
  function beat_match (l, r : beat_t) return boolean;
  type slv_array_t is array (natural range <>) of std_logic_vector;
  function pack (v : slv_array_t) return std_logic_vector;
  procedure check_equal generic (type t; function image (x : t) return string is <>)
    parameter (got, expected : t; msg : string := "");
end package;

package body gf2_types_pkg is
  function beat_image (b : beat_t) return string is
  begin
    return "{" & to_hstring(b.data) & "," & to_string(b.keep) & "," & boolean'image(b.last) & "}";
  end function;

  function beat_match (l, r : beat_t) return boolean is
  begin
    return l.keep = r.keep and l.last = r.last and
           std_match(l.data(7 downto 0), r.data(7 downto 0)) and
           (l.keep(1) = '0' or std_match(l.data(15 downto 8), r.data(15 downto 8)));
  end function;

  function pack (v : slv_array_t) return std_logic_vector is
    constant W : natural := v(v'low)'length;
    variable result : std_logic_vector(v'length * W - 1 downto 0);
    variable k : natural := 0;
  begin
    for i in v'reverse_range loop
      result(k * W + W - 1 downto k * W) := v(i);
      k := k + 1;
    end loop;
    return result;
  end function;

  procedure check_equal generic (type t; function image (x : t) return string is <>)
    parameter (got, expected : t; msg : string := "") is
  begin
    assert got = expected
      report "check_equal failed" & (" (" & msg & ")") & ": got " & image(got) & ", expected " & image(expected)
      severity error;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity gf2_fifo is
  generic (
    type element_t;
    DEPTH : positive := 4;
    EMPTY_VALUE : element_t;
    function image (x : element_t) return string;
    function match (l, r : element_t) return boolean is "="
  );
  port (
    clk, rst : in std_logic;
    wr_en    : in std_logic;
    wr_data  : in element_t;
    rd_en    : in std_logic;
    rd_data  : out element_t;
    full, empty : out std_logic;
    level    : out natural range 0 to DEPTH
  );
end entity;

architecture model of gf2_fifo is
  type storage_t is array (0 to DEPTH - 1) of element_t;
  signal storage : storage_t := (others => EMPTY_VALUE);
  signal wr_ptr, rd_ptr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  process (clk) is
    variable next_count : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wr_ptr <= 0;
        rd_ptr <= 0;
        count <= 0;
      else
        next_count := count;
        if wr_en = '1' and count < DEPTH then
          storage(wr_ptr) <= wr_data;
          wr_ptr <= (wr_ptr + 1) mod DEPTH;
          next_count := next_count + 1;
        end if;
        if rd_en = '1' and count > 0 then
          rd_ptr <= (rd_ptr + 1) mod DEPTH;
          next_count := next_count - 1;
        end if;
        assert not (wr_en = '1' and count = DEPTH)
          report gf2_fifo'instance_name & ": write of " & image(wr_data) & " into a full FIFO"
          severity warning;
        count <= next_count;
      end if;
    end if;
  end process;

  rd_data <= storage(rd_ptr) when count > 0 else EMPTY_VALUE;
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;

  mon : process (all) is
  begin
    if count = 0 then
      assert match(rd_data, EMPTY_VALUE) report "empty FIFO shows " & image(rd_data) severity note;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gf2_types_pkg.all;

entity tb2_generic_fifo is
  generic (LANES : positive := 3; MODE : string := "all"; SEEDS : integer_vector := (1, 7, 42));
end entity;

architecture tb of tb2_generic_fifo is
  constant PERIOD : time := 8 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal running : boolean := true;

  signal b_wr, b_rd : std_logic := '0';
  signal b_in, b_out : beat_t := BEAT_IDLE;
  signal b_full, b_empty : std_logic;
  signal b_level : natural;

  signal v_wr, v_rd : std_logic := '0';
  signal v_in, v_out : std_logic_vector(7 downto 0);
  signal v_full, v_empty : std_logic;

  signal i_in, i_out : integer := 0;
  signal i_flags : std_logic_vector(1 downto 0);

  signal lanes_in : slv_array_t(0 to LANES - 1)(3 downto 0) := (others => x"0");
  signal packed : std_logic_vector(4 * LANES - 1 downto 0);

  function int_image (x : integer) return string is
  begin
    return integer'image(x);
  end function;

  procedure check_beat is new check_equal generic map (t => beat_t, image => beat_image);
  procedure check_slv is new check_equal generic map (t => std_logic_vector, image => to_hstring);
  procedure check_int is new check_equal generic map (t => integer, image => int_image);
  procedure check_nat is new check_equal generic map (t => natural, image => int_image);
begin
  clk <= not clk after PERIOD / 2 when running;
  rst <= '1', '0' after 3 * PERIOD;

  beats : entity work.gf2_fifo
    generic map (element_t => beat_t, DEPTH => 8, EMPTY_VALUE => BEAT_IDLE, image => beat_image, match => beat_match)
    port map (clk => clk, rst => rst, wr_en => b_wr, wr_data => b_in, rd_en => b_rd, rd_data => b_out,
              full => b_full, empty => b_empty, level => b_level);

  vectors : entity work.gf2_fifo
    generic map (element_t => std_logic_vector(7 downto 0), EMPTY_VALUE => x"00", image => to_hstring)
    port map (clk, rst, v_wr, v_in, v_rd, v_out, v_full, v_empty, open);

  ints : entity work.gf2_fifo
    generic map (element_t => integer, DEPTH => 2, EMPTY_VALUE => integer'low, image => integer'image)
    port map (clk => clk, rst => rst, wr_en => inertial b_wr and not b_full, wr_data => i_in,
              rd_en => b_rd or v_rd, rd_data => i_out, full => i_flags(1), empty => i_flags(0), level => open);

  packed <= pack(lanes_in);

  g_mode : if MODE = "beats" generate
    assert false report "beats only" severity note;
  elsif all_mode : MODE = "all" generate
    signal seen : natural := 0;
  begin
    seen <= seen + 1 when rising_edge(clk) and b_wr = '1';
  else other_mode : generate
    assert false report "mode " & MODE severity warning;
  end generate;

  g_lanes : case LANES generate
    when 1 =>
      assert packed'length = 4;
    when 2 | 3 =>
      lane_check : process (packed) is
      begin
        assert packed'length = 4 * LANES report "packed width" severity error;
      end process;
    when others =>
      null_lanes : block is begin end block;
  end generate;

  stim : process is
    variable expected : beat_t;
  begin
    wait until rst = '0';
    for s in SEEDS'range loop
      wait until rising_edge(clk);
      b_in <= (data => std_logic_vector(to_unsigned(SEEDS(s) * 257, 16)), keep => "11", last => s = SEEDS'high);
      b_wr <= '1';
      v_in <= std_logic_vector(to_unsigned(SEEDS(s), 8));
      v_wr <= '1';
      i_in <= SEEDS(s);
      lanes_in(s mod LANES) <= std_logic_vector(to_unsigned(s, 4));
    end loop;
    wait until rising_edge(clk);
    b_wr <= '0';
    v_wr <= '0';
    wait until rising_edge(clk) for 10 * PERIOD;
    check_nat(b_level, SEEDS'length, "beat level");
    for s in SEEDS'range loop
      expected := (data => std_logic_vector(to_unsigned(SEEDS(s) * 257, 16)), keep => "11", last => s = SEEDS'high);
      check_beat(b_out, expected, "beat " & to_string(s));
      check_slv(v_out, std_logic_vector(to_unsigned(SEEDS(s), 8)));
      b_rd <= '1';
      v_rd <= '1';
      wait until rising_edge(clk);
    end loop;
    b_rd <= '0';
    v_rd <= '0';
    wait on clk until b_empty = '1' and v_empty = '1' for 20 * PERIOD;
    check_int(i_out, integer'low, "int FIFO drained");
    check_slv(packed(3 downto 0), x"0");
    running <= false;
    report tb2_generic_fifo'path_name & " done at " & time'image(now);
    wait;
  end process;
end architecture;
