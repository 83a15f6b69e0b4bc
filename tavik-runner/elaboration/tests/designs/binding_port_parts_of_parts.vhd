-- A binding actual that names a part of a component port associated in parts reads that part of the
-- component port, a signal of its own.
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
  for u : comp use entity work.e port map (a => x(2 downto 1));
  signal s : bit_vector(1 downto 0) := "01";
begin
  u : comp port map (x(3 downto 2) => s, x(1 downto 0) => s);
end architecture;
