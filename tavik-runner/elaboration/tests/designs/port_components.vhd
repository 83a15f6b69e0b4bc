-- Composite ports through component instances bound by default and by a configuration specification,
-- an unconstrained port bounded by a literal or by its default, and a record port associated field by
-- field.
package shapes is
  type point is record
    x, y : integer;
  end record;
end package;

use work.shapes.all;

entity scale is
  generic (FACTOR : integer := 2);
  port (p : in point; q : out point := (0, 0); tag : in bit_vector := "101");
end entity;

architecture triple of scale is
begin
  q <= (p.x * 3, p.y * 3);
end architecture;

architecture rtl of scale is
begin
  q <= (p.x * FACTOR, p.y * FACTOR);
  process
  begin
    wait for FACTOR * 1 ps;
    report "tag'length = " & integer'image(tag'length) & ", tag = " & to_string(tag);
    wait;
  end process;
end architecture;

use work.shapes.all;

entity tb is
end entity;

architecture sim of tb is
  component scale is
    generic (FACTOR : integer := 2);
    port (p : in point; q : out point := (0, 0); tag : in bit_vector := "101");
  end component;
  for c2 : scale use entity work.scale(triple);
  signal a : point := (1, 2);
  signal b, c : point;
  signal n : integer := 5;
  signal d : point;
begin
  c1 : scale generic map (FACTOR => 10) port map (p => a, q => b, tag => x"F0");
  c2 : scale port map (p => b, q => c);
  e1 : entity work.scale port map (p.x => n, p.y => 7, q.x => d.y, q.y => d.x);

  process
  begin
    wait for 1 ns;
    report "b = (" & integer'image(b.x) & ", " & integer'image(b.y) & "), c = (" & integer'image(c.x) & ", "
      & integer'image(c.y) & "), d = (" & integer'image(d.x) & ", " & integer'image(d.y) & ")";
    a <= (4, 5);
    n <= 6;
    wait for 1 ns;
    report "b = (" & integer'image(b.x) & ", " & integer'image(b.y) & "), c = (" & integer'image(c.x) & ", "
      & integer'image(c.y) & "), d = (" & integer'image(d.x) & ", " & integer'image(d.y) & ")";
    wait;
  end process;
end architecture;
