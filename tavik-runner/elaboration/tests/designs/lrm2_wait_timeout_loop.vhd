entity tb is
end entity tb;

architecture sim of tb is
  signal pulse : bit := '0';
  signal stop : boolean := false;
begin
  gen : process
  begin
    for i in 1 to 3 loop
      wait for i * 10 ns;
      pulse <= not pulse;
    end loop;
    wait;
  end process;

  watchdog : process
    variable timeouts, events : natural := 0;
    variable started : time;
  begin
    while now < 100 ns loop
      started := now;
      wait on pulse for 15 ns;
      if pulse'event then
        events := events + 1;
        report "event after " & time'image(now - started);
      else
        timeouts := timeouts + 1;
      end if;
    end loop;
    report "events " & integer'image(events) & " timeouts " & integer'image(timeouts);
    assert events = 3 and timeouts = 6;
    stop <= true;
    wait;
  end process;
end architecture sim;
