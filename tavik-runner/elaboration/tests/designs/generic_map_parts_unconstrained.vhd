-- Individual associations of an unconstrained generic: the index range that the parts span.
package types is
  type int_arr is array (natural range <>) of integer;
end package;
use work.types.all;
entity child is
  generic (coef : int_arr);
end entity;
architecture a of child is
begin
  process begin
    report integer'image(coef'left) & " " & integer'image(coef'right) & " " & integer'image(coef(coef'left));
    wait;
  end process;
end architecture;
use work.types.all;
entity tb is end entity;
architecture a of tb is
begin
  u1 : entity work.child generic map (coef(2) => 3, coef(3) => 5);
end architecture;
