-- Individual associations of unconstrained generics: the index range that the parts span, in the
-- direction of the index subtype, with elements, slices and a string built from characters.
package p is
  type int_vector is array (natural range <>) of integer;
  type down_index is range 7 downto 0;
  type down_vector is array (down_index range <>) of integer;
end package;
use work.p.all;
entity child is
  generic (coef : int_vector; down : down_vector; text : string;
           n : natural := coef'length);
end entity;
architecture a of child is
begin
  process
    variable total : integer := 0;
  begin
    for i in coef'range loop
      total := total + coef(i) * (i + 1);
    end loop;
    report "coef " & integer'image(coef'left) & " to " & integer'image(coef'right) & " total " & integer'image(total) & " n " & integer'image(n);
    report "down " & integer'image(integer(down'left)) & " " & integer'image(integer(down'right)) & " " & boolean'image(down'ascending) & " first " & integer'image(down(down'left));
    report "text " & text & " " & integer'image(text'left);
    wait;
  end process;
end architecture;
use work.p.all;
entity tb is end entity;
architecture a of tb is
  constant base : integer := 10;
begin
  g : for k in 1 to 2 generate
    u : entity work.child generic map (
      coef(1) => base, coef(2 to 3) => (1, k), coef(4) => k,
      down(3) => 30, down(2) => 20,

      text(1) => 'h', text(2 to 3) => "ey");
  end generate;
end architecture;
