-- 'DRIVING_VALUE of a whole vector port of mode out that a concurrent assignment drives: the reading
-- process has no driver of it, which fails when the attribute is evaluated, after the scalar port's value.
library ieee;
use ieee.std_logic_1164.all;

entity drv is
  port (o : out std_logic := '1'; v : out std_logic_vector(3 downto 0) := "0101");
end entity;

architecture rtl of drv is
begin
  v <= "1100" after 2 ns;
  process
  begin
    report "o'driving_value=" & std_logic'image(o'driving_value);
    o <= '0';
    wait for 1 ns;
    report "o'driving_value=" & std_logic'image(o'driving_value);
    report "v'driving_value=" & to_string(v'driving_value);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal so : std_logic;
  signal sv : std_logic_vector(3 downto 0);
begin
  u : entity work.drv port map (o => so, v => sv);
end architecture;
