entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal t : bit := '0';
begin
  process
  begin
    wait for 5 ns;
    s <= 1;
    wait for 5 ns;
    s <= 2 after 0 ns;
    t <= '1';
    wait;
  end process;
  process
  begin
    wait on s for 5 ns;
    report "first wake " & time'image(now) & " s " & integer'image(s) & " event " & boolean'image(s'event);
    wait on s for 5 ns;
    report "second wake " & time'image(now) & " s " & integer'image(s) & " event " & boolean'image(s'event);
    wait until t = '1' for 5 ns;
    report "third wake " & time'image(now) & " t " & bit'image(t) & " event " & boolean'image(t'event);
    wait until s = 3 for 0 ns;
    report "zero timeout " & time'image(now);
    wait on t for time'high - now;
    report "never";
    wait;
  end process;
end architecture sim;
