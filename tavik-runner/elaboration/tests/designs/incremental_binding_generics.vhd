-- Incremental binding: a component configuration without an entity aspect adds generic actuals to the
-- binding that the architecture's `for ... use` clause gives, and replaces the actuals that clause gives.
entity leaf is
  generic (G : integer := 1; H : integer := 2; S : string := "leaf");
  port (o : out integer);
end;
architecture a of leaf is
begin
  o <= G * 100 + H;
  process
  begin
    report S & " G " & integer'image(G) & " H " & integer'image(H);
    wait;
  end process;
end;

entity wrap is
  port (o1, o2, o3 : out integer);
end;
architecture a of wrap is
  component leaf is
    generic (G : integer := 3; H : integer := 4; S : string := "comp");
    port (o : out integer);
  end component;
  constant K : integer := 7;
  for u1 : leaf use entity work.leaf(a) generic map (G => 10);
  for u2 : leaf use entity work.leaf(a);
  for u3 : leaf use entity work.leaf(a) generic map (G => 11, H => 12, S => "u3");
begin
  u1 : leaf port map (o => o1);
  u2 : leaf generic map (H => 9) port map (o => o2);
  u3 : leaf port map (o => o3);
end;

configuration wrap_cfg of wrap is
  for a
    for u1 : leaf
      generic map (H => 20, S => "u1");
    end for;
    for u2 : leaf
      generic map (G => K + 1, S => "u2");
    end for;
    for u3 : leaf
      generic map (H => open);
    end for;
  end for;
end configuration;

entity tb is
end;
architecture a of tb is
  signal a, b, c : integer;
begin
  w : configuration work.wrap_cfg port map (o1 => a, o2 => b, o3 => c);
  process
  begin
    wait for 1 ns;
    report integer'image(a) & " " & integer'image(b) & " " & integer'image(c);
    wait;
  end process;
end;
