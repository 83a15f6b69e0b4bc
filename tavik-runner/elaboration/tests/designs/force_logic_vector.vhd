library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_line : std_logic := 'Z';
  signal word : std_logic_vector(7 downto 0) := (others => '0');
begin
  bus_line <= '0' after 1 ns, 'X' after 2 ns, '1' after 4 ns;
  word <= x"A5" after 1 ns;

  forcer : process
  begin
    wait for 3 ns;
    bus_line <= force 'H';
    word(3 downto 0) <= force "1111";
    wait for 3 ns;
    bus_line <= release;
    word <= release;
    wait;
  end process;

  monitor : process
  begin
    wait on bus_line, word;
    report "bus_line = " & std_logic'image(bus_line) & ", word(4 downto 3) = " & std_logic'image(word(4)) & std_logic'image(word(3))
           & ", rising_edge = " & boolean'image(rising_edge(bus_line));
    if now > 7 ns then
      wait;
    end if;
  end process;
end architecture;
