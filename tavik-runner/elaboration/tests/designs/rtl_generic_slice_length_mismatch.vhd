-- A shift register whose tap slice is one element longer than its target once the generics are applied:
-- the assignment fails on the first clock edge.
library ieee;
use ieee.std_logic_1164.all;

entity shifter is
  generic (DEPTH : positive; TAP : natural);
  port (clk : in std_logic; d : in std_logic; q : out std_logic_vector(DEPTH - 1 downto 0));
end entity;

architecture rtl of shifter is
  signal stages : std_logic_vector(DEPTH - 1 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      stages(0) <= d;
      stages(DEPTH - 1 downto 1) <= stages(TAP downto 0);
    end if;
  end process;
  q <= stages;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal d : std_logic := '1';
  signal good_q : std_logic_vector(3 downto 0);
  signal bad_q : std_logic_vector(5 downto 0);
begin
  good : entity work.shifter generic map (DEPTH => 4, TAP => 2) port map (clk, d, good_q);
  bad : entity work.shifter generic map (DEPTH => 6, TAP => 5) port map (clk, d, bad_q);
  process begin
    report "start";
    for i in 1 to 3 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
