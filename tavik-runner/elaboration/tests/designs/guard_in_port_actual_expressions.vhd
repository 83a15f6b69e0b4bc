-- Port actuals that are expressions of the GUARD of the block around the instances: they are not static,
-- so each is evaluated again whenever a signal of the guard expression changes.
entity sub is port (g : in boolean; o : out bit); end;
architecture r of sub is begin
  o <= '1' when g else '0';
end;
entity tb is end;
architecture a of tb is
  signal s, en : bit := '0';
  signal o1, o2 : bit := '0';
begin
  outer: block (s = '1') begin
    u1: entity work.sub port map (g => not guard, o => o1);
    u2: entity work.sub port map (g => guard and en = '0', o => o2);
  end block;
  p: process begin
    wait for 1 ns; s <= '1';
    wait for 1 ns; en <= '1';
    wait for 1 ns; s <= '0';
    wait;
  end process;
  m: process (o1, o2) begin
    report time'image(now) & " o1=" & bit'image(o1) & " o2=" & bit'image(o2);
  end process;
end;
