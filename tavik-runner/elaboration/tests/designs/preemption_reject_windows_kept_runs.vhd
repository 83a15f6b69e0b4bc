-- Preemption of projected waveforms: an inertial assignment whose reject window keeps an earlier
-- transaction outside it and removes the later ones, transport assignments that cut the tail, an inertial
-- assignment of the same value that keeps the pending one, and a zero reject limit that keeps everything.
entity tb is end;
architecture a of tb is
  signal s, t, u, w : integer := 0;
begin
  p: process begin
    s <= transport 1 after 2 ns, 2 after 4 ns, 2 after 6 ns, 3 after 8 ns;
    wait for 1 ns;
    s <= reject 6 ns inertial 2 after 9 ns;
    t <= transport 5 after 3 ns, 6 after 5 ns;
    wait for 1 ns;
    t <= transport 7 after 2 ns;
    u <= 1 after 3 ns;
    wait for 1 ns;
    u <= 1 after 5 ns;
    w <= reject 0 ns inertial 4 after 1 ns, 5 after 2 ns;
    wait for 1 ns;
    w <= reject 0 ns inertial 6 after 2 ns;
    wait;
  end process;
  m: process (s, t, u, w) begin
    report time'image(now) & " s=" & integer'image(s) & " t=" & integer'image(t) & " u=" & integer'image(u) & " w=" & integer'image(w);
  end process;
end;
