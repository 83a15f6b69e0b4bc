-- 'QUIET and 'STABLE of a signal that has transactions without events and then one event, as sensitivities
-- and as values with several times, with 'LAST_ACTIVE, 'LAST_EVENT and waits on 'TRANSACTION.
entity tb is end;
architecture a of tb is
  signal s : integer := 0;
  signal done : boolean := false;
begin
  p: process begin
    for i in 1 to 3 loop
      wait for 4 ns;
      s <= s;
    end loop;
    wait for 4 ns;
    s <= s + 1;
    wait for 0 ns;
    report "after event: quiet=" & boolean'image(s'quiet) & " stable=" & boolean'image(s'stable) & " active=" & boolean'image(s'active)
      & " la=" & time'image(s'last_active) & " le=" & time'image(s'last_event);
    wait for 3 ns;
    report "3 ns later: quiet(2ns)=" & boolean'image(s'quiet(2 ns)) & " quiet(4ns)=" & boolean'image(s'quiet(4 ns))
      & " stable(20ns)=" & boolean'image(s'stable(20 ns)) & " la=" & time'image(s'last_active) & " le=" & time'image(s'last_event);
    done <= true;
    wait;
  end process;
  q: process (s'quiet(3 ns)) begin
    report "quiet(3 ns)=" & boolean'image(s'quiet(3 ns)) & " at " & time'image(now);
  end process;
  st: process (s'stable(3 ns)) begin
    report "stable(3 ns)=" & boolean'image(s'stable(3 ns)) & " at " & time'image(now);
  end process;
  t: process begin
    wait on s'transaction;
    report "transaction at " & time'image(now) & " event=" & boolean'image(s'event);
    if done then wait; end if;
  end process;
end;
