entity tree is
  generic (depth : natural := 3);
  port (leaves : out integer := 0);
end entity tree;

architecture rtl of tree is
  signal left_count, right_count : integer := 0;
begin
  inner : if depth > 0 generate
    l : entity work.tree generic map (depth => depth - 1) port map (leaves => left_count);
    r : entity work.tree generic map (depth => depth - 1) port map (leaves => right_count);
  else generate
    left_count <= 1;
  end generate inner;

  leaves <= left_count + right_count;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal n : integer := 0;
begin
  u : entity work.tree generic map (depth => 3) port map (leaves => n);

  checker : process
  begin
    wait for 1 ns;
    report "leaves = " & integer'image(n);
    wait;
  end process;
end architecture sim;
