library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  signal v : std_logic_vector(3 downto 0) := "0000";
begin
  process
  begin
    v(1) <= '1';
    wait for 1 ns;
    report to_string(v(1)'driving_value);
    report to_string(v'driving_value);
    wait;
  end process;
end architecture;
