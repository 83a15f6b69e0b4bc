-- Subtypes, ranges and choices that static checks must accept: case coverage over
-- subtypes, null ranges, deferred constants, generic-sized aggregates and slices.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  constant LANES : positive;
  constant LANE_W : positive := 8;
  subtype lane_index_t is natural range 0 to 3;
  subtype small_t is integer range -8 to 7;
  subtype upper_t is character range 'A' to 'Z';
  type lane_data_t is array (lane_index_t) of std_logic_vector(LANE_W - 1 downto 0);
  subtype bus_t is std_logic_vector(4 * LANE_W - 1 downto 0);
  constant EMPTY : std_logic_vector(-1 downto 0) := (others => '0');
  constant EMPTY_STR : string := "";
  function pack (l : lane_data_t) return bus_t;
  function unpack (b : bus_t) return lane_data_t;
end package;

package body cfg_pkg is
  constant LANES : positive := lane_data_t'length;

  function pack (l : lane_data_t) return bus_t is
    variable b : bus_t;
  begin
    for i in l'range loop
      b((i + 1) * LANE_W - 1 downto i * LANE_W) := l(i);
    end loop;
    return b;
  end function;

  function unpack (b : bus_t) return lane_data_t is
    variable l : lane_data_t;
  begin
    for i in lane_index_t loop
      l(i) := b(i * LANE_W + LANE_W - 1 downto i * LANE_W);
    end loop;
    return l;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity lane_swapper is
  generic (SWAP_MODE : natural range 0 to 3 := 0; PAD : natural := 0);
  port (
    clk   : in  std_logic;
    din   : in  bus_t;
    dout  : out bus_t;
    sel   : in  small_t;
    ch    : in  upper_t;
    class : out natural range 0 to 3;
    code  : out std_logic_vector(1 downto 0)
  );
end entity;

architecture rtl of lane_swapper is
  signal lanes_in, lanes_out : lane_data_t;
  signal padded : std_logic_vector(din'length + PAD - 1 downto 0);
  constant ZERO_PAD : std_logic_vector(PAD - 1 downto 0) := (others => '0');
begin
  lanes_in <= unpack(din);
  padded <= ZERO_PAD & din;

  g_swap : case SWAP_MODE generate
    when 0 =>
      lanes_out <= lanes_in;
    when 1 =>
      lanes_out <= (lanes_in(3), lanes_in(2), lanes_in(1), lanes_in(0));
    when 2 =>
      lanes_out <= (0 => lanes_in(1), 1 => lanes_in(0), 2 => lanes_in(3), 3 => lanes_in(2));
    when 3 =>
      g_lanes : for i in lane_index_t generate
        lanes_out(i) <= lanes_in(lane_index_t'high - i)(LANE_W - 1 downto 0) when false else lanes_in(i);
      end generate;
  end generate;

  process (clk)
  begin
    if rising_edge(clk) then
      dout <= pack(lanes_out);
      case sel is
        when -8 to -1 => class <= 0;
        when 0        => class <= 1;
        when 1 | 2 | 3 => class <= 2;
        when 4 to small_t'high => class <= 3;
      end case;
      case ch is
        when 'A' | 'E' | 'I' | 'O' | 'U' => code <= "01";
        when 'B' to 'D' | 'F' to 'H' => code <= "10";
        when others => code <= "00";
      end case;
    end if;
  end process;

  process (all)
    variable v : std_logic_vector(7 downto 0);
  begin
    v := din(7 downto 0);
    for i in v'reverse_range loop
      null;
    end loop;
    for i in 5 to 4 loop
      v(i) := '0';
    end loop;
    for i in 7 downto 0 loop
      next when i mod 2 = 0;
      v(i) := not v(i);
    end loop;
    assert EMPTY'length = 0 and EMPTY_STR'length = 0 and LANES = 4;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity case_slv is
  port (s : in std_logic_vector(2 downto 0); y : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of case_slv is
begin
  process (s)
  begin
    case s is
      when "000" => y <= x"01";
      when "001" => y <= x"02";
      when "010" => y <= x"04";
      when "011" => y <= x"08";
      when "100" => y <= x"10";
      when "101" => y <= x"20";
      when "110" => y <= x"40";
      when "111" => y <= x"80";
      when others => y <= (others => 'X');
    end case;
  end process;
end architecture;
