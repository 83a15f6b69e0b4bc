-- A later assignment cuts a transport waveform of several elements at its first new transaction, and an
-- inertial one keeps only the old transaction just before it with the same value.
entity tb is
end entity;

architecture bench of tb is
  signal t : integer := 0;
  signal i : integer := 0;
begin
  stimulus : process
  begin
    t <= transport 1 after 1 ns, 2 after 2 ns, 3 after 3 ns, 4 after 4 ns;
    i <= 1 after 1 ns, 2 after 2 ns, 3 after 3 ns, 5 after 4 ns;
    wait for 500 ps;
    i <= 3 after 3 ns;
    wait for 1 ns;
    t <= transport 9 after 1 ns;
    wait;
  end process;

  watch_t : process (t)
  begin
    report "t = " & integer'image(t);
  end process;

  watch_i : process (i)
  begin
    report "i = " & integer'image(i);
  end process;
end architecture;
