-- A tri-state bus of two concurrent conditional assignments: each releases the bus with others => 'Z'.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_s : std_logic_vector(7 downto 0) := (others => 'Z');
  signal sel : std_logic := '0';
begin
  bus_s <= x"AA" when sel = '0' else (others => 'Z');
  bus_s <= x"55" when sel = '1' else (others => 'Z');
  process
  begin
    wait for 1 ns;
    report "bus " & to_hstring(bus_s);
    sel <= '1';
    wait for 1 ns;
    report "bus " & to_hstring(bus_s);
    wait;
  end process;
end architecture;
