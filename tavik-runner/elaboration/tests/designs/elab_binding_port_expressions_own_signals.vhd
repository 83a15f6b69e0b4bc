-- Binding actuals that read component ports which are signals of their own: a port of other bounds than
-- its slice actual, a port associated in parts, a port associated with an expression and a port left open
-- with its default.
entity e is
  port (a : in bit; v : in bit_vector(1 downto 0); n : in integer);
end entity;
architecture a of e is
begin
  process (a, v, n) begin
    report "a " & bit'image(a) & " v " & to_string(v) & " n " & integer'image(n);
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  component comp is
    port (w : in bit_vector(3 downto 0); p : in bit_vector(0 to 1); x : in bit; k : in integer := 5);
  end component;
  for u : comp use entity work.e port map (a => x xor p(1), v => w(3 downto 2) and p, n => k + 1);
  signal t : bit_vector(7 downto 0) := "10010110";
  signal b0, b1 : bit := '0';
  signal s : bit := '0';
begin
  u : comp port map (w => t(7 downto 4), p(0) => b0, p(1) => b1, x => not s);
  b1 <= '1' after 1 ns;
  s <= '1' after 2 ns;
  t <= "11110000" after 3 ns;
  b0 <= '1' after 4 ns;
end architecture;
