-- 'ACTIVE, 'LAST_ACTIVE, 'EVENT, 'LAST_EVENT and 'LAST_VALUE of scalar signals: a transaction that keeps the
-- value is activity without an event.
entity tb is
end entity tb;

architecture sim of tb is
  signal n : integer := 0;
  signal b : bit := '0';
begin
  stimulus : process
  begin
    n <= 5 after 2 ns;
    b <= '1' after 3 ns;
    wait for 10 ns;
    n <= 5;
    b <= '0';
    wait for 4 ns;
    n <= 6;
    wait;
  end process;

  watch : process
  begin
    wait on n, b;
    report "at 2 ns: active " & boolean'image(n'active) & ", event " & boolean'image(n'event) &
      ", last value " & integer'image(n'last_value);
    wait on b;
    report "at 3 ns: n active " & boolean'image(n'active) & ", last active " & time'image(n'last_active) &
      ", b last value " & bit'image(b'last_value);
    wait on b;
    report "at 10 ns: active " & boolean'image(n'active) & ", event " & boolean'image(n'event) &
      ", last event " & time'image(n'last_event) & ", last active " & time'image(n'last_active);
    wait for 1 ns;
    report "at 11 ns: active " & boolean'image(n'active) & ", last active " & time'image(n'last_active) &
      ", last event " & time'image(n'last_event) & ", last value " & integer'image(n'last_value);
    wait on n;
    report "at 14 ns: last value " & integer'image(n'last_value) & ", value " & integer'image(n);
    wait;
  end process;
end architecture sim;
