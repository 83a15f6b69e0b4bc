entity tb is
end entity tb;

architecture sim of tb is
  signal a, b, c : integer := 0;
  signal seen : natural := 0;
begin
  b <= a + 1;
  c <= b + 1;
  watcher : postponed process (a, b, c)
  begin
    report "postponed sees a " & integer'image(a) & " b " & integer'image(b) & " c " & integer'image(c)
      & " at " & time'image(now);
  end process watcher;
  postponed assert c = a + 2 report "postponed assert: c " & integer'image(c) & " a " & integer'image(a)
    severity error;
  assert c = a + 2 or now = 0 ns report "plain assert glitch at " & time'image(now) & " c " & integer'image(c)
    severity note;
  process
  begin
    wait for 1 ns;
    a <= 10;
    wait for 1 ns;
    a <= 20;
    wait for 0 ns;
    a <= 30;
    wait;
  end process;
end architecture sim;
