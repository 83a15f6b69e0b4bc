-- A component port of mode in left open, whose default fills it, carries the port of the entity that a
-- configuration binds with another width: the widths must match, as they must for a port with an actual.
entity cell is
  generic (w : integer := 4);
  port (a : in bit_vector(w - 1 downto 0) := (others => '1'));
end entity;
architecture rtl of cell is
begin
  process (a)
  begin
    report "w=" & integer'image(w) & " a=" & to_string(a);
  end process;
end architecture;

entity top is
end entity;
architecture a of top is
  component cell is
    generic (w : integer := 2);
    port (a : in bit_vector(w - 1 downto 0) := (others => '0'));
  end component;
begin
  same : cell port map (a => open);
  wider : cell port map (a => open);
end architecture;

configuration tb of top is
  for a
    for same : cell use entity work.cell(rtl) generic map (w => 2);
    end for;
    for wider : cell use entity work.cell(rtl) generic map (w => 3);
    end for;
  end for;
end configuration;
