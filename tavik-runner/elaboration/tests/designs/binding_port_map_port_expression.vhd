-- An actual of a binding indication's port map that reads, in an expression, a port of the component of
-- mode out is refused as not yet supported.
entity e is
  port (a : in bit);
end entity;
architecture a of e is
begin
  process (a) begin
    report "a " & bit'image(a);
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : out bit);
  end component;
  for u : comp use entity work.e port map (a => not x);
  signal s : bit;
begin
  u : comp port map (x => s);
end architecture;
