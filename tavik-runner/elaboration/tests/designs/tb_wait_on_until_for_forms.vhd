-- The combined wait forms of a BFM's timeouts: wait on a list until a condition for a time,
-- checked for which of the three ended the wait and at what time.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal req, ack  : std_logic := '0';
  signal level     : integer := 0;
  signal other     : bit := '0';
begin
  responder : process
  begin
    wait for 5 ns;
    level <= 1;
    wait for 5 ns;
    level <= 2;
    other <= '1';
    wait for 5 ns;
    ack <= '1';
    wait for 10 ns;
    ack <= '0';
    level <= 7;
    wait for 20 ns;
    level <= 8;
    wait;
  end process;

  waiter : process
    variable t0 : time;
    procedure show(what : string) is
    begin
      report what & ": woke at " & time'image(now) & " after " & time'image(now - t0)
        & ", level " & integer'image(level) & ", ack " & std_logic'image(ack);
    end procedure;
  begin
    t0 := now;
    wait on level until level = 2 for 100 ns;
    show("on level until 2");
    t0 := now;
    wait on level until level = 2 for 3 ns;
    show("timed out");
    t0 := now;
    wait on other until ack = '1' for 20 ns;           -- ack is not in the list
    show("on other until ack");
    t0 := now;
    wait until ack = '1' for 20 ns;
    show("until ack");
    t0 := now;
    wait on ack, level until level > 6 for 50 ns;
    show("on ack, level until > 6");
    t0 := now;
    wait on level for 15 ns;
    show("on level for 15 ns");
    t0 := now;
    wait on level for 15 ns;
    show("on level for 15 ns again");
    t0 := now;
    wait until level = 100 for 0 ns;
    show("for 0 ns");
    t0 := now;
    wait for 1 ns;
    wait on level until true for 1 ns;
    show("nothing changes");
    wait;
  end process;
end architecture sim;
