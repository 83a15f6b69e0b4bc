-- Generic type actuals whose bounds read a generic of the enclosing instance, given through a component
-- instance bound by default or by a configuration specification, and passed on by the bound entity to an
-- instance of its own: every level takes the enclosing instance's width.
entity leaf is
  generic (K : natural := 0; L : natural := 0; type E);
  port (v : in E; o : out E);
end entity;

architecture a of leaf is
begin
  o <= v;
end architecture;

entity holder is
  generic (N : natural := 0; type T);
  port (v : in T; o : out T);
end entity;

architecture a of holder is
begin
  l : entity work.leaf generic map (K => 3, L => 4, E => T) port map (v => v, o => o);
  process
  begin
    wait for 0 ns;
    report "holder " & integer'image(N);
    wait;
  end process;
end architecture;

entity mid is
  generic (WIDTH : natural := 3);
end entity;

architecture a of mid is
  component holder is
    generic (N : natural := 0; type T);
    port (v : in T; o : out T);
  end component;
  component renamed is
    generic (A : natural := 0; B : natural := 0; type E);
    port (i : in E; q : out E);
  end component;
  for r : renamed use entity work.holder generic map (N => B, T => E) port map (v => i, o => q);
  signal s : bit_vector(WIDTH - 1 downto 0) := (0 => '1', others => '0');
  signal by_default, by_specification : bit_vector(WIDTH - 1 downto 0);
begin
  d : holder generic map (N => 7, T => bit_vector(WIDTH - 1 downto 0)) port map (v => s, o => by_default);
  r : renamed generic map (A => 1, B => 8, E => bit_vector(WIDTH - 1 downto 0))
    port map (i => s, q => by_specification);
  process
  begin
    wait for 1 ns;
    report "width " & integer'image(WIDTH) & ": " & to_string(by_default) & " " & to_string(by_specification);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  m5 : entity work.mid generic map (WIDTH => 5);
  m2 : entity work.mid generic map (WIDTH => 2);
end architecture;
