library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal req, ack, irq : std_logic := '0';
  signal level : integer := 0;

  procedure wait_for_high(signal s : in std_logic; timeout : time; name : string; ok : out boolean) is
    variable t0 : time := now;
  begin
    if s = '1' then
      ok := true;
      return;
    end if;
    wait until s = '1' for timeout;
    ok := s = '1';
    report name & (1 to 6 - name'length => ' ') & " waited " & time'image(now - t0) & " ok=" & boolean'image(s = '1');
  end procedure;
begin
  stim : process
  begin
    wait for 10 ns;
    req <= '1';
    wait for 3 ns;
    level <= 5;
    wait for 2 ns;
    level <= 5;   -- a transaction without an event
    wait for 5 ns;
    level <= 12;
    wait for 230 ns;
    irq <= '1', '0' after 1 ns, '1' after 40 ns;
    wait;
  end process;

  responder : process
  begin
    wait until req = '1';
    wait for 7 ns;
    ack <= '1';
    wait;
  end process;

  checker : process
    variable ok : boolean;
    variable t0 : time;
  begin
    wait_for_high(req, 5 ns, "req", ok);
    assert not ok report "req early" severity error;
    wait_for_high(req, 50 ns, "req", ok);
    wait_for_high(ack, 3 ns, "ack", ok);
    wait_for_high(ack, 3 ns, "ack", ok);
    wait_for_high(ack, 3 ns, "ack", ok);
    t0 := now;
    wait on level for 100 ns;
    report "level event=" & boolean'image(level'event) & " value " & integer'image(level) & " after " & time'image(now - t0);
    wait on level'transaction for 100 ns;
    report "level transaction at " & time'image(now) & " active=" & boolean'image(level'active) & " event=" & boolean'image(level'event);
    wait until level > 10 for 100 ns;
    report "level above 10 at " & time'image(now);
    wait until irq = '1' and level > 10;
    report "irq with level at " & time'image(now);
    wait on irq;
    report "irq changed to " & std_logic'image(irq) & " at " & time'image(now);
    wait until irq = '0' for 20 ns;
    report "irq wait timed out at " & time'image(now) & " irq=" & std_logic'image(irq);
    wait for 0 ns;
    report "zero wait still at " & time'image(now);
    wait until irq = '1';
    report "second irq at " & time'image(now);
    wait on req, ack for 10 ns;
    report "final wait ended at " & time'image(now);
    wait;
  end process;
end architecture;
