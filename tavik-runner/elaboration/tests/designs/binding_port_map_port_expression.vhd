-- An actual of a binding indication's port map that reads, in an expression, a port of the component
-- associated with a part of a signal is refused as not yet supported.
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
    port (x : in bit);
  end component;
  for u : comp use entity work.e port map (a => not x);
  signal s : bit_vector(1 downto 0) := "00";
begin
  u : comp port map (x => s(1));
end architecture;
