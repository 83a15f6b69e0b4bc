-- A handshake bench with a watchdog: the DUT stops acknowledging after three requests, the requester
-- waits with a timeout, and the watchdog ends the run with std.env.finish(2) before the clock would run on.
library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal req, ack : std_logic := '0';
  signal served : natural := 0;
  signal last_served_at : time := 0 ns;
begin
  clk <= not clk after 5 ns;

  responder : process (clk)
  begin
    if rising_edge(clk) then
      if req = '1' and ack = '0' and served < 3 then
        ack <= '1';
        served <= served + 1;
        last_served_at <= now;
      elsif req = '0' then
        ack <= '0';
      end if;
    end if;
  end process;

  requester : process
  begin
    for i in 1 to 5 loop
      req <= '1';
      wait until ack = '1' for 100 ns;
      if ack /= '1' then
        report "request " & integer'image(i) & " timed out at " & time'image(now) severity warning;
        wait;
      end if;
      report "request " & integer'image(i) & " acknowledged at " & time'image(now);
      req <= '0';
      wait until ack = '0';
    end loop;
    report "all requests served";
    finish;
  end process;

  watchdog : process
  begin
    wait for 250 ns;
    report "watchdog: " & integer'image(served) & " served, last at " & time'image(last_served_at) severity error;
    finish(2);
  end process;
end architecture sim;
