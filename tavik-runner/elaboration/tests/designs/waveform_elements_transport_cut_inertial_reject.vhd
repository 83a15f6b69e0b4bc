-- Waveforms of several elements on one signal, a transport waveform cut by a later transport assignment,
-- and an inertial assignment whose reject limit removes a pending pulse.
entity tb is end;
architecture a of tb is
  signal s, t, r : bit := '0';
begin
  p: process begin
    s <= '1', '0' after 5 ns, '1' after 10 ns;
    t <= transport '1' after 2 ns, '0' after 4 ns;
    r <= reject 3 ns inertial '1' after 6 ns;
    wait for 3 ns;
    t <= transport '1' after 3 ns;
    r <= reject 3 ns inertial '0' after 6 ns;
    wait;
  end process;
  m: process (s, t, r) begin
    report "s=" & bit'image(s) & " t=" & bit'image(t) & " r=" & bit'image(r) & " at " & time'image(now);
  end process;
end;
