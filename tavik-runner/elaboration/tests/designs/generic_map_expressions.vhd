-- Generic actuals computed from the generics of the enclosing instance, at each level of a chain.
entity hop is
  generic (depth : natural; width : positive := 4; scale : integer := width * 2);
  port (q : out integer);
end entity hop;

architecture rtl of hop is
begin
  deeper : if depth > 0 generate
    u : entity work.hop generic map (depth => depth - 1, width => width + depth mod 3) port map (q => q);
  end generate;
  leaf : if depth = 0 generate
    q <= width * 100 + scale;
  end generate;
end architecture rtl;

entity tb is
end entity tb;

architecture bench of tb is
  constant base : integer := 2;
  signal a, b, c : integer;
begin
  u1 : entity work.hop generic map (depth => 3) port map (q => a);
  u2 : entity work.hop generic map (depth => base, width => 10 / 3) port map (q => b);
  u3 : entity work.hop generic map (depth => abs (base - 3), width => 2 ** 3, scale => -base) port map (q => c);
  process is
  begin
    wait for 1 ns;
    report integer'image(a) & " " & integer'image(b) & " " & integer'image(c);
    wait;
  end process;
end architecture bench;
