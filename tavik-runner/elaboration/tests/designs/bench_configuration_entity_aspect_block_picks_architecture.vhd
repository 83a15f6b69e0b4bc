-- A component configuration whose entity aspect names no architecture: the nested block
-- configuration picks it, and configures the chosen architecture's generated instances in turn.
entity leaf is
  generic (V : integer := 0);
  port (y : out integer := 0);
end entity leaf;

architecture one of leaf is
begin
  y <= V + 1000;
end architecture one;

architecture two of leaf is
begin
  y <= V + 2000;
end architecture two;

entity node is
  port (s : out integer := 0);
end entity node;

architecture plain of node is
begin
  s <= -1;
end architecture plain;

architecture tree of node is
  component leaf_c is
    generic (V : integer := 0);
    port (y : out integer := 0);
  end component;
  type ints_t is array (0 to 2) of integer;
  signal ys : ints_t;
begin
  g : for i in 0 to 2 generate
    u : leaf_c generic map (V => i * 10) port map (ys(i));
  end generate;
  s <= ys(0) + ys(1) + ys(2);
end architecture tree;

architecture flat of node is
begin
  s <= -2;
end architecture flat;

entity top is
end entity top;

architecture sim of top is
  component node_c is
    port (s : out integer := 0);
  end component;
  signal a, b : integer;
begin
  na : node_c port map (a);
  nb : node_c port map (b);
  process
  begin
    wait for 1 ns;
    report "a " & integer'image(a) & " b " & integer'image(b);
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for na : node_c
      use entity work.node;
      for tree
        for g(0 to 1)
          for u : leaf_c
            use entity work.leaf(two);
          end for;
        end for;
        for g(2)
          for u : leaf_c
            use entity work.leaf(one) generic map (V => V + 7);
          end for;
        end for;
      end for;
    end for;
    for nb : node_c
      use entity work.node(plain);
    end for;
  end for;
end configuration tb;
