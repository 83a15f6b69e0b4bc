-- A recursive instantiation whose end condition is wrong: the depth grows instead of shrinking.
entity tb is
  generic (depth : natural := 2);
end entity tb;

architecture sim of tb is
begin
  g_next : if depth > 0 generate
    u_next : entity work.tb generic map (depth => depth + 1);
  end generate g_next;
end architecture sim;
