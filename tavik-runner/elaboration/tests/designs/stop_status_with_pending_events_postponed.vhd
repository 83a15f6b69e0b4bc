-- STOP with a status in the middle of a run, with a transaction pending for the next delta and events
-- pending far ahead: the statements after it and the postponed processes of that cycle do not run.
library ieee; use ieee.std_logic_1164.all;
use std.env.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal cnt : integer := 0;
  signal late, other : integer := 0;
begin
  clk <= not clk after 5 ns;
  process (clk) begin if rising_edge(clk) then cnt <= cnt + 1; end if; end process;
  late <= 1 after 1 us;
  p: process begin
    wait until cnt = 3;
    report "cnt=3 at " & time'image(now) & " delta event=" & boolean'image(cnt'event);
    other <= 100;
    stop(3);
    report "after stop, should not print";
    wait;
  end process;
  pp: postponed process (cnt) begin
    report "pp cnt=" & integer'image(cnt) & " " & time'image(now);
  end process;
  o: process (other) begin report "other=" & integer'image(other); end process;
end;
