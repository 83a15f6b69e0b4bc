entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal quiet_for_5 : boolean;
begin
  quiet_for_5 <= s'stable(5 ns);

  process
  begin
    s <= 1 after 2 ns, 2 after 4 ns, 3 after 20 ns;
    wait on s'transaction;
    assert now = 2 ns;
    wait until s'stable(5 ns) and s = 2;
    assert now = 9 ns report "stable at " & time'image(now);
    assert s'delayed(3 ns) = 2 and s'last_value = 1 and s'last_event = 5 ns;
    wait until quiet_for_5'event and not quiet_for_5;
    assert now = 20 ns;
    wait on s'quiet(1 ns);
    assert now = 20 ns or now = 21 ns;
    report "quiet edge at " & time'image(now) & " delayed " & integer'image(s'delayed(1 ns));
    wait;
  end process;
end architecture sim;
