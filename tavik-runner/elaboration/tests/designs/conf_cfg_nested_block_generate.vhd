entity leaf is
  generic (w : positive := 1);
  port (o : out integer);
end entity leaf;

architecture a of leaf is
begin
  o <= w;
end architecture a;

architecture b of leaf is
begin
  o <= -w;
end architecture b;

entity bench is
end entity bench;

architecture sim of bench is
  component leaf is
    generic (w : positive := 1);
    port (o : out integer);
  end component leaf;
  type ints is array (natural range <>) of integer;
  signal r : ints(1 to 6);
begin
  outer : block is
  begin
    inner : block is
    begin
      l1 : leaf generic map (w => 1) port map (o => r(1));
    end block inner;
    l2 : leaf generic map (w => 2) port map (o => r(2));
  end block outer;
  g : for i in 3 to 5 generate
    l : leaf generic map (w => i) port map (o => r(i));
  end generate g;
  c : if true generate
    l : leaf generic map (w => 6) port map (o => r(6));
  end generate c;
  process
  begin
    wait for 1 ns;
    for i in r'range loop
      report "r(" & integer'image(i) & ") = " & integer'image(r(i));
    end loop;
    wait;
  end process;
end architecture sim;

configuration cfg of bench is
  for sim
    for outer
      for inner
        for l1 : leaf
          use entity work.leaf(b) generic map (w => 10);
        end for;
      end for;
      for l2 : leaf
        use entity work.leaf(b);
      end for;
    end for;
    for g(3)
      for l : leaf
        use entity work.leaf(b);
      end for;
    end for;
    for g(4 to 5)
      for all : leaf
        use entity work.leaf(a) generic map (w => 40 + w);
      end for;
    end for;
    for c
      for l : leaf
        use entity work.leaf(b);
      end for;
    end for;
  end for;
end configuration cfg;

entity tb is
end entity tb;

architecture top of tb is
begin
  u : configuration work.cfg;
end architecture top;
