-- Configuration specifications in a block and in a generate body bind some instances; the configuration
-- declaration adds generic maps to them (incremental binding) and binds the others with `for others`.
entity unit_e is
  generic (ID : integer := 0);
  port (o : out integer);
end entity;
architecture a of unit_e is begin o <= ID; end architecture;
architecture b of unit_e is begin o <= ID + 50; end architecture;
architecture c of unit_e is begin o <= ID + 90; end architecture;

entity top is end entity;
architecture rtl of top is
  component unit_c is generic (ID : integer := 0); port (o : out integer); end component;
  type iv is array (natural range <>) of integer;
  signal g_o : iv(1 to 3);
  signal b_o1, b_o2 : integer;
begin
  blk : block
    for x1 : unit_c use entity work.unit_e(b);
  begin
    x1 : unit_c generic map (1) port map (b_o1);
    x2 : unit_c generic map (2) port map (b_o2);
  end block;
  gen : for i in 1 to 3 generate
    for all : unit_c use entity work.unit_e(c);
  begin
    v : unit_c generic map (i) port map (g_o(i));
  end generate;
  process begin
    wait for 1 ns;
    report "blk " & integer'image(b_o1) & " " & integer'image(b_o2);
    report "gen " & integer'image(g_o(1)) & " " & integer'image(g_o(2)) & " " & integer'image(g_o(3));
    wait;
  end process;
end architecture;

configuration tb of top is
  for rtl
    for blk
      for x1 : unit_c generic map (ID => 10); end for;
      for others : unit_c use entity work.unit_e(a) generic map (ID => ID * 3); end for;
    end for;
    for gen(2)
      for v : unit_c generic map (ID => 200); end for;
    end for;
  end for;
end configuration;
