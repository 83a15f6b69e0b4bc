-- A process inside an instance nested in an earlier block reads, by absolute and relative external names
-- and through an alias, a signal of an instance inside a block that its region elaborates later: the
-- names are bound once that block is elaborated.
entity inner is end entity;
architecture a of inner is
  signal mine : integer := 5;
  alias later is <<signal .tb.b2.other.mine : integer>>;
begin
  process begin
    wait for 1 ns;
    report "up two: " & integer'image(<<signal ^.^.^.top_sig : integer>>) & " sibling: "
      & integer'image(<<signal .tb.b2.other.mine : integer>>) & " const " & integer'image(<<constant ^.k : integer>>);
    report "alias " & integer'image(later);
    wait;
  end process;
end architecture;
entity leafy is end entity;
architecture a of leafy is
  signal mine : integer := 77;
begin
end architecture;
entity middle is generic (k : integer := 3); end entity;
architecture a of middle is begin
  deep : entity work.inner;
end architecture;
entity tb is end entity;
architecture a of tb is
  signal top_sig : integer := 42;
begin
  b1 : block begin
    m : entity work.middle generic map (k => 8);
  end block;
  b2 : block begin
    other : entity work.leafy;
  end block;
end architecture;
