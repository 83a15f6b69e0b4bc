-- Slices of several elements per generate instance: a nibble each, in ascending and descending vectors,
-- one instance assigning its slice with a delay and another one element of it alone.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  constant K : natural := 5;
  signal up : std_logic_vector(0 to 4 * K - 1);
  signal down : unsigned(4 * K - 1 downto 0);
begin
  g : for i in 0 to K - 1 generate
    up(4 * i to 4 * i + 3) <= std_logic_vector(to_unsigned(i + 1, 4)) after i * 1 ns;
    p : process
    begin
      down(4 * i + 3 downto 4 * i) <= to_unsigned(15 - i, 4);
      wait for 1 ns;
      down(4 * i + 1 downto 4 * i) <= "00";
      wait;
    end process;
  end generate;
  process
  begin
    wait for 0 ns;
    report "up " & to_string(up);
    report "down " & to_hstring(down);
    wait for 10 ns;
    report "up " & to_hstring(up);
    report "down " & to_hstring(down);
    wait;
  end process;
end architecture;
