-- A port of eight elements associated with a signal of four: the actual has no matching element for each
-- element of the formal.
entity sink is
  port (d : in bit_vector(7 downto 0));
end entity;

architecture rtl of sink is
begin
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal narrow : bit_vector(3 downto 0);
begin
  u : entity work.sink port map (d => narrow);
end architecture;
