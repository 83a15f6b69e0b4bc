-- An instance of an enclosing design entity whose generic type actual is a subtype that reads a generic
-- of the enclosing instance is refused as not yet supported: its bounds would be read in the new instance.
entity level is
  generic (type t; n : natural; w : natural);
end entity;
architecture a of level is
  subtype wider is bit_vector(w downto 0);
begin
  down : if n > 0 generate
    u : entity work.level generic map (t => wider, n => n - 1, w => w + 1);
  end generate;
  process
    variable v : t;
  begin
    report "level " & integer'image(n);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
begin
  top : entity work.level generic map (t => bit_vector(3 downto 0), n => 2, w => 4);
end architecture;
