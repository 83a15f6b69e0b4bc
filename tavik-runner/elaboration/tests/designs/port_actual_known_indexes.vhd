-- Port actuals that are elements of signals, indexed by generate parameters, generics and constants:
-- ascending and descending arrays, an array of records, an alias with index bounds of its own, and an
-- enumeration index; slices of vectors in both directions, and a null slice.
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  port (d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0));
end entity cell;
architecture rtl of cell is
begin
  q <= not d;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity bit_copy is
  port (d : in std_logic; q : out std_logic);
end entity bit_copy;
architecture rtl of bit_copy is
begin
  q <= d;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity row is
  generic (width, base : natural);
  port (src : in std_logic_vector(width - 1 downto 0); dst : out std_logic_vector(0 to width - 1));
end entity row;
architecture rtl of row is
  type pair is record
    lo, hi : std_logic;
  end record;
  type pairs is array (natural range <>) of pair;
  signal kept : pairs(base to base + width - 1);
begin
  bits : for k in 0 to width - 1 generate
    -- The element of a descending port by a generic and a generate parameter.
    b : entity work.bit_copy port map (d => src(width - 1 - k), q => kept(base + k).lo);
    dst(k) <= kept(base + k).lo;
  end generate;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 4;
  type nibbles is array (natural range <>) of std_logic_vector(3 downto 0);
  signal up : nibbles(0 to N) := (others => x"0");
  signal down : nibbles(N downto 0) := (others => x"0");
  alias shifted : nibbles(10 to 10 + N) is up;
  type color is (red, green, blue);
  type by_color is array (color) of std_logic_vector(3 downto 0);
  signal colored : by_color := (others => x"0");
  signal src : std_logic_vector(3 downto 0) := "1100";
  signal dst : std_logic_vector(0 to 3);
  signal flat : std_logic_vector(4 * N - 1 downto 0) := x"1234";
  signal spread : std_logic_vector(0 to 4 * N - 1);
  signal none : std_logic_vector(0 to -1);
begin
  ups : for k in 0 to N - 1 generate
    u : entity work.cell port map (d => up(k), q => up(k + 1));
    -- The same signal through an alias whose bounds differ from the signal's.
    a : entity work.cell port map (d => shifted(10 + k), q => open);
  end generate;
  downs : for k in N - 1 downto 0 generate
    u : entity work.cell port map (d => down(k + 1), q => down(k));
  end generate;
  slices : for k in 0 to N - 1 generate
    u : entity work.cell port map (d => flat(4 * k + 3 downto 4 * k), q => spread(4 * k to 4 * k + 3));
  end generate;
  e : entity work.row generic map (width => 0, base => 0) port map (src => flat(3 downto 4), dst => none);
  colors : for c in red to green generate
    u : entity work.cell port map (d => colored(c), q => colored(color'succ(c)));
  end generate;
  r : entity work.row generic map (width => 4, base => 2) port map (src => src, dst => dst);
  process is
  begin
    up(0) <= x"3";
    down(N) <= x"5";
    colored(red) <= x"9";
    wait for 1 ns;
    report "up " & to_hstring(up(1)) & " " & to_hstring(up(N)) & ", down " & to_hstring(down(N - 1)) & " " &
      to_hstring(down(0)) & ", blue " & to_hstring(colored(blue)) & ", dst " & to_string(dst) &
      ", spread " & to_hstring(spread);
    wait;
  end process;
end architecture bench;
