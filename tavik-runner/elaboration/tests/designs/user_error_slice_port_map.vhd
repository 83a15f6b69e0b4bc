-- A port map whose actual is a slice outside the signal's index range.
entity nibble_sink is
  port (d : in bit_vector(3 downto 0));
end entity nibble_sink;

architecture rtl of nibble_sink is
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus_word : bit_vector(7 downto 0);
begin
  u_sink : entity work.nibble_sink port map (d => bus_word(9 downto 6));
end architecture sim;
