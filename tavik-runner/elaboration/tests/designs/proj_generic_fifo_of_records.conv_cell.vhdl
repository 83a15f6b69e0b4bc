-- An old-style cell with std_logic_vector ports, wrapped below with conversions in its port map.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity conv_cell is
  port (
    a : in  std_logic_vector(7 downto 0);
    b : in  std_logic_vector(7 downto 0);
    s : out std_logic_vector(8 downto 0)
  );
end entity conv_cell;

architecture rtl of conv_cell is
begin
  s <= std_logic_vector(resize(unsigned(a), 9) + unsigned(b)) after 2 ns;
end architecture rtl;
