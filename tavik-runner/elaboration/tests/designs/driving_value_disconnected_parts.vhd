library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal word : std_logic_vector(3 downto 0) register := "0000";
begin
  process
  begin
    word <= "1010";
    wait for 1 ns;
    report "word'driving_value = " & to_string(word'driving_value);
    word(2) <= null after 1 ns;
    wait for 2 ns;
    report "word = " & to_string(word) & ", word(1 downto 0)'driving_value = " &
      to_string(word(1 downto 0)'driving_value);
    report "word(3 downto 2)'driving_value = " & to_string(word(3 downto 2)'driving_value);
    report "not reached";
    wait;
  end process;
end architecture;
