-- Signal attributes in port actual expressions: 'STABLE(T) alone and negated, 'EVENT, and a comparison of
-- 'DELAYED(T); each actual is evaluated again when a signal it reads changes.
entity sub is port (g : in boolean; o : out bit); end;
architecture r of sub is begin
  o <= '1' when g else '0';
end;
entity tb is end;
architecture a of tb is
  signal s : bit := '0';
  signal o1, o2, o3, o4 : bit := '0';
begin
  u1: entity work.sub port map (g => s'stable(2 ns), o => o1);
  u2: entity work.sub port map (g => not s'stable(2 ns), o => o2);
  u3: entity work.sub port map (g => s'event, o => o3);
  u4: entity work.sub port map (g => s'delayed(1 ns) = '1', o => o4);
  p: process begin
    wait for 1 ns; s <= '1';
    wait for 5 ns; s <= '0';
    wait;
  end process;
  m: process (o1, o2, o3, o4) begin
    report time'image(now) & " o1=" & bit'image(o1) & " o2=" & bit'image(o2) & " o3=" & bit'image(o3) & " o4=" & bit'image(o4);
  end process;
end;
