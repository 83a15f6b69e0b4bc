-- A binding actual that names a part of a component port with more elements than the formal has is an
-- error of elaboration.
entity e is
  port (a : in bit_vector(1 downto 0));
end entity;
architecture a of e is
begin
  process (a) begin
    report "a " & to_string(a);
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit_vector(3 downto 0));
  end component;
  for u : comp use entity work.e port map (a => x(2 downto 0));
  signal s : bit_vector(3 downto 0) := "0110";
begin
  u : comp port map (x => s);
end architecture;
