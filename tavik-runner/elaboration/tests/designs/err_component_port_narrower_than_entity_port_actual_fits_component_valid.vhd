-- Beside the mismatch of the err_ design: a component port of the entity port's width takes an actual of
-- that width, and an entity generic that the component leaves at its default gives both the same width.
entity sub is
  generic (W : natural := 4);
  port (x : in bit_vector(W - 1 downto 0); y : out bit_vector(W - 1 downto 0));
end entity;

architecture a of sub is
begin
  y <= not x;
end architecture;

entity tb is
end entity;

architecture a of tb is
  component sub is
    port (x : in bit_vector(3 downto 0); y : out bit_vector(3 downto 0));
  end component;
  signal s : bit_vector(3 downto 0) := "0011";
  signal t : bit_vector(3 downto 0);
begin
  u : sub port map (x => s, y => t);
  process
  begin
    wait for 1 ns;
    report to_string(t);
    wait;
  end process;
end architecture;
