-- A timeout that expires in the cycle of the awaited event, one where the event comes a delta later, a zero timeout, and a wait on a signal with a repeating timeout.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal ack1, ack2, ack3 : std_logic := '0';
  signal trig : std_logic := '0';
begin
  ack1 <= '1' after 30 ns;
  trig <= '1' after 30 ns;
  ack2 <= trig;                      -- one delta after 30 ns
  ack3 <= '1' after 30 ns, '0' after 30.000001 ns;
  p1 : process
  begin
    wait until ack1 = '1' for 30 ns;
    report "p1 at " & time'image(now) & " ack1=" & std_logic'image(ack1) & " event " & boolean'image(ack1'event);
    wait;
  end process;
  p2 : process
  begin
    wait until ack2 = '1' for 30 ns;
    report "p2 at " & time'image(now) & " ack2=" & std_logic'image(ack2) & " event " & boolean'image(ack2'event);
    wait until ack2 = '1' for 0 ns;
    report "p2b at " & time'image(now) & " ack2=" & std_logic'image(ack2);
    wait;
  end process;
  p3 : process
    variable n : natural := 0;
  begin
    loop
      wait on ack3 for 10 ns;
      n := n + 1;
      report "p3 wake " & integer'image(n) & " at " & time'image(now) & " ack3=" & std_logic'image(ack3) & " ev " & boolean'image(ack3'event);
      exit when now > 40 ns;
    end loop;
    wait;
  end process;
end architecture;
