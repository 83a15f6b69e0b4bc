-- A conversion that rounds real elements to integers, into an array type whose index type is not closely
-- related to the operand's and whose index subtype reads a generic, places the elements from that
-- subtype's left bound; a null operand gives a null result.
entity tb is
  generic (G : natural := 4);
end entity;
architecture a of tb is
  type color is (red, green, blue);
  type rv is array (color range <>) of real;
  subtype idx is natural range G to G + 5;
  type iv is array (idx range <>) of integer;
  subtype didx is natural range G + 5 downto G;
  type dv is array (didx range <>) of integer;
begin
  process
    variable r : rv(red to blue) := (1.5, -2.5, 0.2);
    constant c : iv := iv(r);
    constant d : dv := dv(r(green to blue));
    constant z : iv := iv(r(blue to red));
  begin
    report "iv " & integer'image(c'left) & " to " & integer'image(c'right) & ": " & integer'image(c(G)) & " "
      & integer'image(c(G + 1)) & " " & integer'image(c(G + 2));
    report "dv " & integer'image(d'left) & " downto " & integer'image(d'right) & ": " & integer'image(d(G + 5))
      & " " & integer'image(d(G + 4));
    report "null length " & integer'image(z'length);
    wait;
  end process;
end architecture;
