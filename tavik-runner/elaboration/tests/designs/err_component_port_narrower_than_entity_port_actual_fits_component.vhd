-- The actual fits the component port, whose 4 bits cannot carry the bound entity port's 8: the error names
-- the entity port against the component port, not the actual.
entity sub is
  port (x : in bit_vector(7 downto 0));
end entity;

architecture a of sub is
begin
end architecture;

entity tb is
end entity;

architecture a of tb is
  component sub is
    port (x : in bit_vector(3 downto 0));
  end component;
  signal s : bit_vector(3 downto 0);
begin
  u : sub port map (x => s);
end architecture;
