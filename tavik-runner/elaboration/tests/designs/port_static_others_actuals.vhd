-- Globally static composite actuals that analysis does not fold take the port's subtype as their context:
-- the port's value is the actual's from the start, with no event at time 0 after initialization.
entity e is
  generic (n : natural := 2);
  port (c : in bit_vector(n - 1 downto 0); r : in integer_vector(0 to 2) := (others => 0));
end entity;
architecture a of e is
begin
  process (c, r) begin
    report "c " & to_string(c) & " r " & integer'image(r(0)) & integer'image(r(1)) & integer'image(r(2));
  end process;
end architecture;
entity tb is end entity;
architecture a of tb is
  constant k : integer := 4;
begin
  u1 : entity work.e port map (c => (others => '1'));
  u2 : entity work.e generic map (n => 5) port map (c => (0 => '1', others => '0'), r => (1 => k, others => k + 1));
end architecture;
