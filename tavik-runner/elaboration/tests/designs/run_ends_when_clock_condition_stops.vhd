-- A clock that stops by its own condition and a process that waits for a value that never comes: the run
-- ends when no event is left, after the postponed process of the last edge.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal n : natural := 0;
  signal last : time := 0 ns;
begin
  clk <= not clk after 5 ns when n < 4;
  process (clk) begin if rising_edge(clk) then n <= n + 1; end if; end process;
  last <= now when clk'event;
  idle: process begin
    wait on n until n = 100;
    report "never";
  end process;
  fin: postponed process (n) begin
    report "n=" & integer'image(n) & " at " & time'image(now) & " last edge " & time'image(last);
  end process;
end;
