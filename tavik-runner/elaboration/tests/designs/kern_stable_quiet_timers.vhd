-- 'stable and 'quiet with a time restart on each event or transaction and fall back after it; a wait
-- for time'high past the current time waits for ever.
entity tb is
end entity;

architecture bench of tb is
  signal s : bit := '0';
  signal q : bit := '0';
begin
  long : process
  begin
    wait for 1 ns;
    report "waiting for time'high at " & time'image(now);
    wait for time'high;
    report "woke at " & time'image(now);
    wait;
  end process;

  pulses : process
  begin
    for n in 1 to 3 loop
      s <= not s;
      wait for 2 ns;
    end loop;
    wait for 10 ns;
    q <= '1';
    wait for 1 ns;
    q <= '1';
    wait;
  end process;

  stable_watch : process (s'stable(3 ns), q'quiet(2 ns))
  begin
    report "stable(3 ns) " & boolean'image(s'stable(3 ns)) & " quiet(2 ns) " & boolean'image(q'quiet(2 ns))
      & " at " & time'image(now);
  end process;
end architecture;
