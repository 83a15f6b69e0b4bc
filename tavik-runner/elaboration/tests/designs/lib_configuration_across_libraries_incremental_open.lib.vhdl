entity gen_cell is
  generic (K : integer := 1; TAG : string := "cell");
  port (i : in integer; o : out integer);
end entity;
architecture mul of gen_cell is
begin
  o <= i * K;
  process begin report TAG & " mul K=" & integer'image(K); wait; end process;
end architecture;
architecture add of gen_cell is
begin
  o <= i + K;
  process begin report TAG & " add K=" & integer'image(K); wait; end process;
end architecture;

entity chain is
  generic (N : positive := 3);
  port (i : in integer; o : out integer);
end entity;
architecture str of chain is
  component cell is
    generic (K : integer := 1; TAG : string := "c");
    port (i : in integer; o : out integer);
  end component;
  type iv is array (0 to N) of integer;
  signal t : iv;
begin
  t(0) <= i;
  blk : block
  begin
    g : for k in 1 to N generate
      u : cell generic map (K => k, TAG => "g" & integer'image(k)) port map (t(k-1), t(k));
    end generate;
  end block;
  o <= t(N);
end architecture;

configuration chain_mixed of chain is
  for str
    for blk
      for g(1)
        for u : cell use entity work.gen_cell(mul); end for;
      end for;
      for g(2 to N)
        for u : cell use entity work.gen_cell(add) generic map (K => K * 10, TAG => TAG); end for;
      end for;
    end for;
  end for;
end configuration;
