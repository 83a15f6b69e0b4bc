-- A conversion around a formal to a constrained subtype of eight elements, of a formal of four.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity src is
  port (f : out signed(3 downto 0));
end entity;

architecture a of src is
begin
  f <= "0101";
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  subtype word8 is unsigned(7 downto 0);
  signal u : word8 := (others => '0');
begin
  k : entity work.src port map (word8(f) => u(3 downto 0));
  process
  begin
    wait for 1 ns;
    report "u = " & to_string(u);
    wait;
  end process;
end architecture;
