-- A design without any process, only declarations and an instance of an empty entity: the simulation has
-- nothing to run and ends at once with status 0, writing nothing.
entity leaf is
  generic (width : positive := 4);
  port (d : in bit_vector(width - 1 downto 0));
end entity leaf;

architecture empty of leaf is
  constant half : natural := width / 2;
begin
end architecture empty;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus_a : bit_vector(7 downto 0) := x"5A";
begin
  u : entity work.leaf generic map (width => 8) port map (d => bus_a);
end architecture sim;
