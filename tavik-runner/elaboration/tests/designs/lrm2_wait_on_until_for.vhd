entity tb is
end entity tb;

architecture sim of tb is
  signal req, ack : bit := '0';
  signal level : integer := 0;
begin
  stim : process
  begin
    wait for 5 ns;
    req <= '1';
    wait for 5 ns;
    level <= 3;
    wait for 5 ns;
    level <= 7;
    wait for 20 ns;
    ack <= '1';
    wait;
  end process;

  check : process
    variable t : time;
  begin
    wait on req until req = '1' for 100 ns;
    assert now = 5 ns;
    -- events on level that leave the condition false do not end the wait
    wait on level until level > 5;
    assert now = 15 ns and level = 7;
    -- the timeout wins over a condition that never holds
    t := now;
    wait on ack until ack = '0' for 30 ns;
    assert now = t + 30 ns report "timeout at " & time'image(now);
    assert ack = '1';
    -- the sensitivity given overrides the signals of the condition
    wait on req until level = 7 for 10 ns;
    assert now = 55 ns;
    -- a timeout of zero is one delta
    wait for 0 ns;
    wait until true for 0 ns;
    assert now = 55 ns;
    report "check done at " & time'image(now);
    wait;
  end process;
end architecture sim;
