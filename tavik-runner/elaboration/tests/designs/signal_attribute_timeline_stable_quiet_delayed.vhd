-- The signal attributes of one integer signal read step by step: before any event, in the delta of an
-- event, after a transaction without event, and the implicit signals 'STABLE, 'QUIET, 'DELAYED and
-- 'TRANSACTION as sensitivities and as values.
entity tb is end;
architecture a of tb is
  signal s : integer := 0;
  signal b : bit := '0';
begin
  p: process begin
    report "t0 last_event=" & time'image(s'last_event) & " last_active=" & time'image(s'last_active)
      & " last_value=" & integer'image(s'last_value) & " event=" & boolean'image(s'event) & " active=" & boolean'image(s'active);
    wait for 2 ns;
    s <= 5;
    wait for 0 ns;
    report "d1 last_event=" & time'image(s'last_event) & " last_active=" & time'image(s'last_active)
      & " last_value=" & integer'image(s'last_value) & " event=" & boolean'image(s'event) & " active=" & boolean'image(s'active);
    wait for 3 ns;
    s <= 5;
    wait for 0 ns;
    report "d2 last_event=" & time'image(s'last_event) & " last_active=" & time'image(s'last_active)
      & " last_value=" & integer'image(s'last_value) & " event=" & boolean'image(s'event) & " active=" & boolean'image(s'active);
    wait for 1 ns;
    report "d3 last_event=" & time'image(s'last_event) & " last_active=" & time'image(s'last_active)
      & " last_value=" & integer'image(s'last_value) & " stable2=" & boolean'image(s'stable(2 ns)) & " quiet2=" & boolean'image(s'quiet(2 ns))
      & " stable5=" & boolean'image(s'stable(5 ns)) & " quiet0=" & boolean'image(s'quiet);
    s <= 7;
    wait for 0 ns;
    report "d4 stable=" & boolean'image(s'stable) & " quiet=" & boolean'image(s'quiet) & " delayed=" & integer'image(s'delayed)
      & " delayed1=" & integer'image(s'delayed(1 ns)) & " lv=" & integer'image(s'last_value);
    wait for 0 ns;
    report "d5 stable=" & boolean'image(s'stable) & " quiet=" & boolean'image(s'quiet) & " delayed=" & integer'image(s'delayed)
      & " delayed1=" & integer'image(s'delayed(1 ns));
    wait for 1 ns;
    report "d6 delayed1=" & integer'image(s'delayed(1 ns)) & " delayed=" & integer'image(s'delayed);
    wait;
  end process;
  tr: process (s'transaction) begin
    report "transaction at " & time'image(now);
  end process;
  st: process (s'stable(2 ns)) begin
    report "stable(2 ns)=" & boolean'image(s'stable(2 ns)) & " at " & time'image(now);
  end process;
  qu: process (s'quiet(1 ns)) begin
    report "quiet(1 ns)=" & boolean'image(s'quiet(1 ns)) & " at " & time'image(now);
  end process;
end;
