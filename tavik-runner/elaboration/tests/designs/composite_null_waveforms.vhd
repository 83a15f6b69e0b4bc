-- Waveforms that mix values and null transactions on a vector bus: each element is scheduled in turn,
-- the driver disconnecting when its null transaction matures.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal pooled : std_logic_vector(3 downto 0) bus;
begin
  releasing : process
  begin
    pooled <= "1010", null after 2 ns;
    wait for 3 ns;
    pooled <= "0011" after 1 ns, null after 3 ns, "1100" after 4 ns;
    wait for 5 ns;
    pooled <= transport null after 1 ns;
    wait;
  end process;
  holding : process
  begin
    pooled <= "0000";
    wait;
  end process;
  monitor : process (pooled)
  begin
    report "pooled=" & to_string(pooled);
  end process;
end architecture;
