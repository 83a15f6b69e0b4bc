-- An entity reads back what it drives on a port of mode out through 'driving_value and the port itself.
library ieee;
use ieee.std_logic_1164.all;

entity counter is
  port (clk : in std_logic; count : out natural; level : out std_logic := '0');
end entity;

architecture rtl of counter is
begin
  step : process (clk)
  begin
    if rising_edge(clk) then
      count <= count'driving_value + 1;
      level <= not level'driving_value;
      report "count driving " & integer'image(count'driving_value) & " read " & integer'image(count)
        & " level driving " & std_logic'image(level'driving_value) & " level " & std_logic'image(level);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal count : natural;
  signal level : std_logic := 'H';
begin
  dut : entity work.counter port map (clk => clk, count => count, level => level);

  level <= 'L';

  clock : process
  begin
    for n in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    report "count " & integer'image(count) & " level " & std_logic'image(level);
    wait;
  end process;
end architecture;
