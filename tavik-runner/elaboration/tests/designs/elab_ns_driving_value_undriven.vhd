-- 'DRIVING_VALUE of a port of mode out that another process of the architecture drives: the reading process
-- has no driver of it, which fails when the attribute is evaluated.
library ieee;
use ieee.std_logic_1164.all;

entity sub is
  port (o : out std_logic);
end entity;

architecture rtl of sub is
begin
  o <= '1';
  process
  begin
    wait for 1 ns;
    report "driving value: " & std_logic'image(o'driving_value);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : std_logic;
begin
  u : entity work.sub port map (o => s);
end architecture;
