-- A port that both the architecture's `for ... use` binding and the incremental binding of a component
-- configuration associate is an error.
entity leaf is
  port (i : in integer := 0; o : out integer);
end;
architecture a of leaf is
begin
  o <= i + 1;
end;

entity wrap is
  port (o : out integer);
end;
architecture a of wrap is
  component leaf is
    port (o : out integer);
  end component;
  for u : leaf use entity work.leaf(a) port map (i => 1, o => o);
begin
  u : leaf port map (o => o);
end;

configuration wrap_cfg of wrap is
  for a
    for u : leaf
      port map (i => 2);
    end for;
  end for;
end configuration;

entity tb is
end;
architecture a of tb is
  signal a : integer;
begin
  w : configuration work.wrap_cfg port map (o => a);
end;
