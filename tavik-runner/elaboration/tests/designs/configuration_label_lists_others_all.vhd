-- Instances bound by label lists, `others` and `all`, in configuration specifications of an architecture and
-- in the component configurations of a configuration declaration, with two components each.
entity leaf_a is
  generic (tag : natural);
end entity leaf_a;
architecture rtl of leaf_a is
begin
  assert false report "leaf_a " & integer'image(tag) & " at " & leaf_a'path_name severity note;
end architecture rtl;

entity leaf_b is
  generic (tag : natural);
end entity leaf_b;
architecture rtl of leaf_b is
begin
  assert false report "leaf_b " & integer'image(tag) & " at " & leaf_b'path_name severity note;
end architecture rtl;

architecture other of leaf_b is
begin
  assert false report "leaf_b(other) " & integer'image(tag) & " at " & leaf_b'instance_name severity note;
end architecture other;

entity cluster is
end entity cluster;
architecture rtl of cluster is
  component cell is
    generic (tag : natural);
  end component;
  component spare is
    generic (tag : natural);
  end component;
begin
  k1 : cell generic map (tag => 1);
  k2 : cell generic map (tag => 2);
  k3 : cell generic map (tag => 3);
  s1 : spare generic map (tag => 4);
  s2 : spare generic map (tag => 5);
end architecture rtl;

configuration cluster_cfg of cluster is
  for rtl
    for k2 : cell use entity work.leaf_b(other); end for;
    for others : cell use entity work.leaf_a; end for;
    for all : spare use entity work.leaf_b(rtl); end for;
  end for;
end configuration cluster_cfg;

entity tb is
end entity tb;
architecture bench of tb is
  component cell is
    generic (tag : natural);
  end component;
  component spare is
    generic (tag : natural);
  end component;
  component box is
  end component;
  for u1, u3 : cell use entity work.leaf_a;
  for others : cell use entity work.leaf_b(rtl);
  for all : spare use entity work.leaf_a;
  for c1 : box use configuration work.cluster_cfg;
  for c2 : box use entity work.cluster;
begin
  u1 : cell generic map (tag => 11);
  u2 : cell generic map (tag => 12);
  u3 : cell generic map (tag => 13);
  u4 : cell generic map (tag => 14);
  v1 : spare generic map (tag => 15);
  c1 : box;
  c2 : box;
end architecture bench;
