-- A force and a release seen by the implicit signals of the forced signal: 'DELAYED copies the forced
-- value, 'STABLE and 'QUIET see the events of the force and of the release, 'TRANSACTION wakes a monitor.
entity tb is end;
architecture a of tb is
  signal s : integer := 0;
  signal d : integer;
begin
  d <= s'delayed(2 ns);
  s <= 1 after 1 ns, 2 after 10 ns;
  p: process begin
    wait for 3 ns;
    s <= force 7;
    wait for 0 ns;
    report "forced: stable=" & boolean'image(s'stable) & " quiet=" & boolean'image(s'quiet) & " le=" & time'image(s'last_event);
    wait for 4 ns;
    report "7 ns: d=" & integer'image(d) & " stable(4 ns)=" & boolean'image(s'stable(4 ns));
    s <= release;
    wait for 0 ns;
    report "released: s=" & integer'image(s) & " stable=" & boolean'image(s'stable);
    wait;
  end process;
  m: process (d, s'stable(1 ns), s'transaction) begin
    report time'image(now) & " d=" & integer'image(d) & " s=" & integer'image(s) & " stable1=" & boolean'image(s'stable(1 ns));
  end process;
end;
