-- 'DRIVING of a vector that a concurrent assignment drives, read in a process that assigns none of it: the
-- process has no driver of the vector, which fails when the attribute is evaluated.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal v : std_logic_vector(1 downto 0) := "00";
begin
  v <= "11";
  process
  begin
    wait for 1 ns;
    report "driving: " & boolean'image(v'driving);
    wait;
  end process;
end architecture;
