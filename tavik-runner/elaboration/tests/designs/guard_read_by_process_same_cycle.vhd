-- A process sensitive to GUARD of a block guarded by a clock edge sees GUARD change in the cycle of the
-- edge, once per edge, beside the guarded assignment that the edge enables.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture rtl of tb is
  signal clk : std_logic := '0';
  signal d, q, q2 : integer := 0;
  signal n : natural := 0;
begin
  clk <= not clk after 5 ns when n < 6;
  d <= n * 10;
  b : block (clk = '1' and clk'event)
  begin
    q <= guarded d;
    process (clk, guard) begin
      report "clk=" & std_logic'image(clk) & " guard=" & boolean'image(guard) & " q=" & integer'image(q);
    end process;
  end block;
  process (clk) begin if rising_edge(clk) then n <= n + 1; end if; end process;
end architecture;
