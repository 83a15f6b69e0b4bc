-- Incremental binding of ports: a component configuration without an entity aspect associates the ports
-- that the architecture's `for ... use` binding leaves open, with expressions and the component's ports.
entity leaf is
  port (i : in integer := 0; o : out integer);
end;
architecture a of leaf is
begin
  o <= i + 1;
end;

entity wrap is
  port (x : in integer; o, o2 : out integer);
end;
architecture a of wrap is
  component leaf is
    port (o : out integer);
  end component;
  component pass is
    port (p : in integer; o : out integer);
  end component;
  for u : leaf use entity work.leaf(a) port map (i => open, o => o);
  for u2 : pass use entity work.leaf(a) port map (o => o);
begin
  u : leaf port map (o => o);
  u2 : pass port map (p => x, o => o2);
end;

configuration wrap_cfg of wrap is
  for a
    for u : leaf
      port map (i => 5);
    end for;
    for u2 : pass
      port map (i => p);
    end for;
  end for;
end configuration;

entity tb is
end;
architecture a of tb is
  signal a, b : integer;
  signal x : integer := 40;
begin
  w : configuration work.wrap_cfg port map (x => x, o => a, o2 => b);
  process
  begin
    wait for 1 ns;
    report integer'image(a) & " " & integer'image(b);
    x <= 50;
    wait for 1 ns;
    report integer'image(a) & " " & integer'image(b);
    wait;
  end process;
end;
