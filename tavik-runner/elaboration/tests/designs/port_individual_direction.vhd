library ieee;
use ieee.std_logic_1164.all;

entity sink is
  port (d : in std_logic_vector);
end entity sink;

architecture rtl of sink is
begin
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a : std_logic_vector(3 downto 0);
begin
  -- The formal's index range ascends with the index subtype, so a descending slice of it names nothing.
  u : entity work.sink port map (d(7 downto 4) => a, d(3 downto 0) => a);
end architecture sim;
