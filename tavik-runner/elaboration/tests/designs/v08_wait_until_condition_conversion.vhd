-- Condition conversion in WAIT UNTIL (with a timeout) and in an IF on std_ulogic, and a matching
-- equality as a wait condition.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal en : std_ulogic := '0';
  signal n : natural := 0;
begin
  clk <= not clk after 1 ns when now < 10 ns;
  en <= '1' after 4 ns;
  process
  begin
    wait until clk and en;
    report "clk and en at " & time'image(now);
    wait until not clk for 5 ns;
    report "not clk at " & time'image(now);
    wait until clk ?= 'H';
    report "matching at " & time'image(now);
    wait;
  end process;
  process (clk)
  begin
    if clk and not clk'last_value then n <= n + 1; end if;
  end process;
  process begin wait for 20 ns; report "edges " & integer'image(n); wait; end process;
end architecture;
