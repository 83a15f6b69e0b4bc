-- Fault injection on a resolved bus with two drivers: a bench forces the bus to a stuck value while
-- both drivers keep driving (their 'driving_value unchanged), releases it so the resolved value
-- returns, and forces a single element of a vector signal, logging every change with its time.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal line_s : std_logic;
  signal vec : std_logic_vector(3 downto 0) := "0000";
begin
  drv_a : process
  begin
    line_s <= '1';
    wait for 30 ns;
    line_s <= 'Z';
    wait;
  end process;

  drv_b : process
  begin
    line_s <= 'Z';
    wait for 20 ns;
    line_s <= '0';
    wait for 0 ns;
    report "b drives " & std_logic'image(line_s'driving_value) & " while the line is " & std_logic'image(line_s);
    wait;
  end process;

  monitor : process(line_s, vec)
  begin
    report "line " & std_logic'image(line_s) & " vec " & to_string(vec) & " at " & time'image(now);
  end process;

  inject : process
  begin
    wait for 5 ns;
    line_s <= force '0';
    wait for 10 ns;
    line_s <= release;
    wait for 10 ns;
    line_s <= force 'H';
    vec(2) <= force '1';
    wait for 10 ns;
    line_s <= release;
    wait for 5 ns;
    vec <= "1010";
    wait for 5 ns;
    vec(2) <= release;
    wait;
  end process;
end architecture;
