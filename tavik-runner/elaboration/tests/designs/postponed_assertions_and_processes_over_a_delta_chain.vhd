entity tb is end;
architecture a of tb is
  signal a, b, c : integer := 0;
  signal clk : bit := '0';
begin
  clk <= not clk after 5 ns when now < 40 ns;
  -- delta chain: a -> b -> c
  b <= a + 1;
  c <= b * 2;
  postponed assert c = (a + 1) * 2 report "postponed mismatch at " & time'image(now) severity error;
  assert c = (a + 1) * 2 or now = 0 ns report "immediate mismatch a=" & integer'image(a) & " c=" & integer'image(c) severity note;
  chk : postponed process (a, b, c)
  begin
    report "postponed sees a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;
  lbl : postponed assert a < 3 report "a reached " & integer'image(a) severity warning;
  process (clk)
  begin
    if clk'event and clk = '1' then
      a <= a + 1;
    end if;
  end process;
end;
