entity tree is
  generic (depth : natural; base : natural := 0);
  port (inp : in integer_vector; sum : out integer := 0);
end entity;
architecture rec of tree is
begin
  leaf : if depth = 0 generate
    sum <= inp(inp'low);
    process begin
      report "leaf " & integer'image(base) & " at " & tree'path_name & " width " & integer'image(inp'length);
      wait;
    end process;
  else node : generate
    constant half : natural := inp'length / 2;
    signal l, r : integer := 0;
  begin
    left_i : entity work.tree generic map (depth - 1, base)
      port map (inp => inp(inp'low to inp'low + half - 1), sum => l);
    right_i : entity work.tree generic map (depth - 1, base + half)
      port map (inp => inp(inp'low + half to inp'high), sum => r);
    sum <= l + r;
  end generate;
end architecture;

entity tb is end;
architecture a of tb is
  signal v : integer_vector(0 to 7) := (1, 2, 3, 4, 5, 6, 7, 8);
  signal s : integer;
begin
  t : entity work.tree generic map (depth => 3) port map (inp => v, sum => s);
  process begin
    wait for 1 ns;
    report "sum " & integer'image(s);
    v(3) <= 100;
    wait for 1 ns;
    report "sum " & integer'image(s);
    wait;
  end process;
end;
