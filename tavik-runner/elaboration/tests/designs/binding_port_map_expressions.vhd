-- Port maps of binding indications whose actuals are expressions rather than ports of the component: a
-- literal, a bit-string literal, a constant and an expression of constants, in a configuration
-- specification and in a configuration declaration, next to ports that take the component's ports.
entity e is
  generic (n : natural := 1);
  port (a : in bit; b : in bit; c : in bit_vector(1 downto 0); d : in integer := 0);
end entity;
architecture a of e is
begin
  process (a, b, c) begin
    report "n " & integer'image(n) & " a " & bit'image(a) & " b " & bit'image(b) & " c " & to_string(c) &
      " d " & integer'image(d);
  end process;
end architecture;

entity wrap is
  port (y : in bit);
end entity;
architecture a of wrap is
  component comp is
    port (x : in bit);
  end component;
begin
  u3 : comp port map (x => y);
end architecture;

configuration wrap_cfg of wrap is
  for a
    for u3 : comp
      use entity work.e generic map (n => 6) port map (a => '0', b => x, c => "01", d => open);
    end for;
  end for;
end configuration;

entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit);
  end component;
  constant k : integer := 7;
  for u1 : comp use entity work.e generic map (n => 5) port map (a => x, b => '1', c => "10", d => k * 2);
  signal s : bit := '0';
begin
  u1 : comp port map (x => s);
  blk : block
    for u2 : comp use entity work.e port map (a => x, b => '0', c => (others => '1'), d => k);
  begin
    u2 : comp port map (x => s);
  end block;
  w : configuration work.wrap_cfg port map (y => s);
  s <= '1' after 1 ns;
end architecture;
