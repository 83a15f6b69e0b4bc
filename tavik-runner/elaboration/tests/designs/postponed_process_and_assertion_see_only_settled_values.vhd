-- A postponed process and a postponed assertion see the values after the last delta cycle; the plain ones see the glitches.
entity tb is end;
architecture a of tb is
  signal a, b, c : integer := 0;
  signal req, ack : bit := '0';
begin
  -- a, b, c change over several delta cycles
  a <= 1 after 5 ns, 2 after 10 ns;
  b <= a + 1;
  c <= b * 10;
  pp : postponed process (a, b, c) begin
    report "postponed " & time'image(now) & " a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;
  np : process (a, b, c) begin
    report "normal " & time'image(now) & " a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;
  chk : postponed assert c = (a + 1) * 10 report "consistency at " & time'image(now) severity error;
  chk2 : assert c = (a + 1) * 10 report "delta glitch at " & time'image(now) severity note;
  hs : assert not (req = '1' and ack = '1') report "req and ack" severity warning;
  process begin
    wait for 20 ns;
    req <= '1'; wait for 1 ns; ack <= '1'; wait for 1 ns; req <= '0'; ack <= '0';
    wait for 1 ns;
    assert false report "done" severity note;
    wait;
  end process;
end;
