-- A constant table read by several processes and by the instances of an entity: each reads the same
-- values. Equal to GHDL.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reader is
  generic (OFFSET : natural; W : positive);
  port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture a of reader is
  type table_t is array (0 to 7) of std_logic_vector(7 downto 0);
  constant TABLE : table_t := (x"11", x"22", x"33", x"44", x"55", x"66", x"77", x"88");
  type grid_t is array (0 to 1, 0 to 3) of natural;
  constant GRID : grid_t := ((1, 2, 3, 4), (5, 6, 7, 8));
begin
  process (clk)
    variable k : natural := OFFSET;
  begin
    if rising_edge(clk) then
      q <= std_logic_vector(resize(unsigned(TABLE(k mod 8)), W) + GRID(k mod 2, k mod 4));
      k := k + 1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  type rom_t is array (0 to 15) of std_logic_vector(15 downto 0);
  constant ROM : rom_t := (others => x"0000");
  constant WORDS : rom_t := (x"0001", x"0002", x"0004", x"0008", x"0010", x"0020", x"0040", x"0080",
                             x"0100", x"0200", x"0400", x"0800", x"1000", x"2000", x"4000", x"8000");
  signal clk : std_logic := '0';
  signal a, b, c : std_logic_vector(15 downto 0);
  signal p : std_logic_vector(7 downto 0);
  signal r : std_logic_vector(11 downto 0);
begin
  clk <= not clk after 5 ns when now < 100 ns else clk;
  i0 : entity work.reader generic map (OFFSET => 0, W => 8) port map (clk, p);
  i1 : entity work.reader generic map (OFFSET => 3, W => 12) port map (clk, r);
  process (clk) variable k : natural := 0; begin
    if rising_edge(clk) then a <= WORDS(k mod 16) or ROM(k mod 16); k := k + 1; end if;
  end process;
  process (clk) variable k : natural := 5; begin
    if rising_edge(clk) then b <= WORDS(k mod 16); k := k + 1; end if;
  end process;
  process (clk) variable k : natural := 9; begin
    if rising_edge(clk) then c <= WORDS(k mod 16); k := k + 1; end if;
  end process;
  process
  begin
    for i in 1 to 4 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "a=" & to_hstring(a) & " b=" & to_hstring(b) & " c=" & to_hstring(c) & " p=" & to_hstring(p) &
             " r=" & to_hstring(r);
    end loop;
    wait;
  end process;
end architecture;
