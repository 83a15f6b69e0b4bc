entity tb is
end entity tb;

architecture sim of tb is
  signal a, b, c : integer := 0;
begin
  b <= a + 1;
  c <= b * 2;

  stim : process
  begin
    wait for 1 ns;
    a <= 5;
    wait for 1 ns;
    a <= 6;
    a <= 7 after 0 ns;
    wait for 1 ns;
    wait;
  end process;

  plain : process (a, b, c)
  begin
    report "plain a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;

  late : postponed process (a, b, c)
  begin
    report "postponed a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
    assert c = 2 * (a + 1) report "postponed sees a settled cycle";
  end process;

  postponed assert c = 2 * b or now = 0 ns report "postponed assertion fails" severity note;
end architecture sim;
