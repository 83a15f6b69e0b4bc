-- A component bound by default to the entity of its name whose generic of that name has another type:
-- the binding is an error.
entity scaled is
  generic (G : bit := '1');
  port (o : out integer);
end entity;
architecture a of scaled is
begin
  o <= bit'pos(G);
end architecture;

entity tb is
end entity;
architecture rtl of tb is
  component scaled is
    generic (G : integer := 5);
    port (o : out integer);
  end component;
  signal s : integer;
begin
  u : scaled port map (o => s);
  process
  begin
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;
