-- Nested guarded blocks over a clock edge, a guarded assignment to a bus with a disconnection
-- specification and processes reading GUARD from the inner block, a plain nested block and the guarded one:
-- every GUARD changes in the cycle of the edge and the bus follows it.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture rtl of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '1';
  signal d : integer := 0;
  signal n : natural := 0;
  signal r : std_logic bus;
  disconnect r : std_logic after 2 ns;
begin
  clk <= not clk after 5 ns when n < 4;
  d <= n * 10;
  en <= '0' after 22 ns;
  b : block (clk = '1' and clk'event)
  begin
    inner : block (guard and en = '1')
    begin
      r <= guarded '1';
      process (guard) begin
        report "inner guard=" & boolean'image(guard);
      end process;
    end block;
    plain : block
    begin
      process begin
        wait on guard;
        report "nested read of the outer guard=" & boolean'image(guard) & " clk=" & std_logic'image(clk);
      end process;
    end block;
    process (guard) begin
      report "outer guard=" & boolean'image(guard) & " d=" & integer'image(d);
    end process;
  end block;
  process (r) begin report "r=" & std_logic'image(r); end process;
  process (clk) begin if rising_edge(clk) then n <= n + 1; end if; end process;
end architecture;
