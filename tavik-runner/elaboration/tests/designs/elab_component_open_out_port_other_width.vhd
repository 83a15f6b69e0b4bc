-- A component port of mode out that the port map leaves out carries the port of the entity that a
-- configuration binds with another width: the widths must match, as they must for a port with an actual.
entity cell is
  generic (w : integer := 4);
  port (y : out bit_vector(w - 1 downto 0));
end entity;
architecture rtl of cell is
begin
  y <= (others => '1');
  process
  begin
    report "w=" & integer'image(w) & " length " & integer'image(y'length);
    wait;
  end process;
end architecture;

entity top is
end entity;
architecture a of top is
  component cell is
    generic (w : integer := 2);
    port (y : out bit_vector(w - 1 downto 0));
  end component;
begin
  c : cell;
end architecture;

configuration tb of top is
  for a
    for c : cell use entity work.cell(rtl) generic map (w => 5);
    end for;
  end for;
end configuration;
