-- A watcher entity that derives 'STABLE and 'DELAYED of its input port with a generic time, and counts the
-- transactions of a signal through a port whose actual is that signal's 'TRANSACTION; the bench waits
-- on 'QUIET with a timeout and reads 'LAST_VALUE and 'LAST_ACTIVE.
library ieee;
use ieee.std_logic_1164.all;
entity watcher is
  generic (HOLD : time := 3 ns);
  port (d : in std_logic; tick : in bit; settled : out boolean; dd : out std_logic);
end entity;
architecture rtl of watcher is
begin
  settled <= d'stable(HOLD);
  dd <= d'delayed(HOLD);
  process (tick) begin
    report "tick at " & time'image(now) & " d'last_active=" & time'image(d'last_active);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal d : std_logic := '0';
  signal settled : boolean;
  signal dd : std_logic;
  signal tm : time := 0 ns;
begin
  u : entity work.watcher generic map (HOLD => 4 ns) port map (d => d, tick => d'transaction, settled => settled, dd => dd);
  tm <= now after 1 ns when d'event;
  process begin
    wait for 2 ns; d <= '1';
    wait for 2 ns; d <= '1';
    wait for 3 ns; d <= '0';
    wait until d'quiet(5 ns) for 20 ns;
    report "quiet at " & time'image(now) & " last_value=" & std_logic'image(d'last_value) & " last_active=" & time'image(d'last_active);
    wait for 1 ns;
    d <= 'H';
    wait;
  end process;
  process (settled, dd, tm) begin
    report "settled=" & boolean'image(settled) & " dd=" & std_logic'image(dd) & " tm=" & time'image(tm) & " @" & time'image(now);
  end process;
end architecture;
