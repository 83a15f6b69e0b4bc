entity leaf is
  generic (M : natural := 1);
end entity;
architecture a of leaf is
begin
  process begin report "leaf M=" & integer'image(M); wait; end process;
end architecture;
entity bench is
  generic (N : natural := 2; S : string := "dflt");
end entity;
architecture one of bench is
  component leaf is generic (M : natural := 7); end component;
begin
  g : for i in 1 to N generate
    l : leaf generic map (M => i * 10);
  end generate;
  process begin report "one N=" & integer'image(N) & " S=" & S; wait; end process;
end architecture;
architecture two of bench is
begin
  process begin report "two N=" & integer'image(N) & " S=" & S; wait; end process;
end architecture;
configuration tb of bench is
  for one
    for g
      for l : leaf use entity work.leaf(a) generic map (M => M + N); end for;
    end for;
  end for;
end configuration;
