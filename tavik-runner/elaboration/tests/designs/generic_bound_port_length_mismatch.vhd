-- A port whose bounds come from a generic, associated with an actual of another length in one instance of
-- two: elaboration reports the mismatch of that instance.
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  generic (width : positive);
  port (q : out std_logic_vector(width - 1 downto 0));
end entity cell;
architecture rtl of cell is
begin
  q <= (others => '1');
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal a : std_logic_vector(3 downto 0);
  signal b : std_logic_vector(7 downto 0);
begin
  ua : entity work.cell generic map (width => 4) port map (q => a);
  ub : entity work.cell generic map (width => 4) port map (q => b);
end architecture bench;
