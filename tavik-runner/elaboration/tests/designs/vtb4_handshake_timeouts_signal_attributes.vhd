-- A request/acknowledge checker: a responder answers after a growing delay, the bench waits for each
-- acknowledge with "wait until ... for ..." and tells a reply from a time-out by the condition after the
-- wait; 'last_event, 'last_value, 'event, 'active, 'transaction, 'stable(t), 'quiet(t) and 'delayed(t)
-- are sampled around the handshake, including a transaction that does not change the value.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal req, ack : std_logic := '0';
  signal data : natural := 0;
  signal ack_toggles : natural := 0;
  signal done : boolean := false;
begin
  responder : process
    variable delay : time := 5 ns;
  begin
    wait until req = '1';
    if delay < 40 ns then
      ack <= '1' after delay;
      wait until req = '0';
      ack <= '0';
    end if;
    delay := delay * 2;
    wait for 1 ns;
    -- A transaction that keeps the value.
    ack <= ack;
    if done then
      wait;
    end if;
  end process;

  count : process (ack'transaction)
  begin
    ack_toggles <= ack_toggles + 1;
  end process;

  main : process
    variable t0 : time;
  begin
    for i in 1 to 5 loop
      wait for 10 ns;
      t0 := now;
      req <= '1';
      data <= i;
      wait until ack = '1' for 25 ns;
      if ack = '1' then
        report "request " & integer'image(i) & " acknowledged after " & time'image(now - t0) &
          ", ack last value " & std_logic'image(ack'last_value) & ", req stable " & time'image(req'last_event);
      else
        report "request " & integer'image(i) & " timed out after " & time'image(now - t0) &
          ", ack quiet " & boolean'image(ack'quiet(25 ns)) & ", stable " & boolean'image(ack'stable(25 ns))
          severity warning;
      end if;
      req <= '0';
      data <= data after 3 ns;
      wait on data'transaction for 20 ns;
      report "  data transaction: active " & boolean'image(data'active) & " event " &
        boolean'image(data'event) & " value " & integer'image(data) & " delayed " &
        integer'image(data'delayed(1 ns));
    end loop;
    done <= true;
    wait for 2 ns;
    report "ack transactions " & integer'image(ack_toggles) & ", ack last event " & time'image(ack'last_event) &
      " ago";
    wait;
  end process;
end architecture;
