-- A component configuration binds an instance to an architecture that the entity does not have: the
-- error names the instance's location.
entity e is
  port (o : out integer);
end entity;
architecture a of e is
begin
  o <= 1;
end architecture;

entity top is
end entity;
architecture rtl of top is
  component e is
    port (o : out integer);
  end component;
  signal s : integer;
begin
  u : e port map (s);
  process
  begin
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;

configuration tb of top is
  for rtl
    for u : e use entity work.e(nope); end for;
  end for;
end configuration;
