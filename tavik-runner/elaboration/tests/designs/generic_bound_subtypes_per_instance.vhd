-- Instances of one entity whose signal and port subtypes take their bounds from generics: each instance
-- gets its own bounds, also for a null range, a two-dimensional array and an array of such arrays.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cell is
  generic (width : natural; low : integer := 0; rows : positive := 1);
  port (clk : in std_logic; q : out unsigned(width - 1 downto 0); r : out std_logic_vector(low to low + width));
end entity cell;
architecture rtl of cell is
  type grid is array (1 to rows, low to low + 1) of bit;
  type lanes is array (0 to rows - 1) of unsigned(width - 1 downto 0);
  signal value : unsigned(width - 1 downto 0) := (others => '1');
  signal g : grid;
  signal l : lanes;
begin
  q <= value;
  r <= (others => '0');
  process is
  begin
    report "width " & integer'image(width) & ": value'length " & integer'image(value'length) &
      ", r'range " & integer'image(r'left) & " to " & integer'image(r'right) &
      ", g " & integer'image(g'length(1)) & "x" & integer'image(g'length(2)) & " from " & integer'image(g'left(2)) &
      ", l " & integer'image(l'length) & " of " & integer'image(l(0)'length);
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal q0 : unsigned(-1 downto 0);
  signal q3 : unsigned(2 downto 0);
  signal q8a, q8b : unsigned(7 downto 0);
  signal r0 : std_logic_vector(5 to 5);
  signal r3 : std_logic_vector(2 to 5);
  signal r8a : std_logic_vector(0 to 8);
  signal r8b : std_logic_vector(100 to 108);
begin
  u0 : entity work.cell generic map (width => 0, low => 5) port map (clk => clk, q => q0, r => r0);
  u3 : entity work.cell generic map (width => 3, low => 2, rows => 2) port map (clk => clk, q => q3, r => r3);
  u8a : entity work.cell generic map (width => 8) port map (clk => clk, q => q8a, r => r8a);
  u8b : entity work.cell generic map (width => 8, low => 100, rows => 3) port map (clk => clk, q => q8b, r => r8b);
  process is
  begin
    wait for 1 ns;
    report "q3 " & integer'image(to_integer(q3)) & ", q8a " & integer'image(to_integer(q8a)) &
      ", q8b " & integer'image(to_integer(q8b)) & ", q0'length " & integer'image(q0'length);
    wait;
  end process;
end architecture bench;
