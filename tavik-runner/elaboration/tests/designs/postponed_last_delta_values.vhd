entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : integer := 0;
  signal stable_seen : natural := 0;
begin
  b <= a + 1;

  stim : process
  begin
    for i in 1 to 3 loop
      a <= i;
      wait for 0 ns;
      a <= i * 10;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  -- a postponed process sees only the last values of a time step
  watch : postponed process
  begin
    wait on a, b;
    report "postponed a=" & integer'image(a) & " b=" & integer'image(b) & " a'event=" & boolean'image(a'event)
      & " b'event=" & boolean'image(b'event);
    stable_seen <= stable_seen + 1 after 1 fs;
  end process;

  nonpost : process (a, b)
  begin
    report "plain a=" & integer'image(a) & " b=" & integer'image(b);
  end process;

  postponed assert b /= 31 report "b reached 31 (postponed)" severity warning;

  check : postponed process (stable_seen)
  begin
    report "seen " & integer'image(stable_seen);
  end process;
end architecture sim;
