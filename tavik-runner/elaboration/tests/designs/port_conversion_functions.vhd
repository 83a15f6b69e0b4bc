library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (count : out unsigned(3 downto 0) := "0101");
end entity counter;

architecture rtl of counter is
begin
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal level : natural;
begin
  u : entity work.counter port map (to_integer(count) => level);
end architecture sim;
