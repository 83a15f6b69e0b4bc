-- A conversion to an array type whose index type is not closely related to the operand's, and whose index
-- subtype reads a generic, places the operand's elements from that subtype's left bound, in its direction;
-- an operand longer than the subtype fails its bound check.
entity tb is
  generic (G : natural := 3);
end entity;
architecture a of tb is
  type color is (red, green, blue, white);
  type cv is array (color range <>) of bit;
  subtype idx is natural range G to G + 7;
  type nv is array (idx range <>) of bit;
  subtype didx is integer range G + 5 downto G;
  type dv is array (didx range <>) of bit;
  subtype cidx is color range color'val(G - 2) to white;
  type xv is array (cidx range <>) of bit;
  type cm is array (color range <>, natural range <>) of bit;
  type nm is array (idx range <>, idx range <>) of bit;
  signal s : nv(G to G + 2);
begin
  process
    variable c : cv(red to blue) := "110";
    variable n : nv(G to G + 3) := "1011";
    variable m : cm(green to blue, 4 to 6) := ("100", "011");
    constant cn : nv := nv(c);
    constant cd : dv := dv(c);
    constant cx : xv := xv(n(G to G + 2));
    constant cz : nv := nv(c(blue to red));
    constant mm : nm := nm(m);
    variable short : xv(green to white);
  begin
    report "nv: " & integer'image(cn'left) & " to " & integer'image(cn'right) & " "
      & bit'image(cn(G)) & bit'image(cn(G + 1)) & bit'image(cn(G + 2));
    report "dv: " & integer'image(cd'left) & " downto " & integer'image(cd'right) & " "
      & bit'image(cd(G + 5)) & bit'image(cd(G + 4)) & bit'image(cd(G + 3));
    report "xv: " & color'image(cx'left) & " to " & color'image(cx'right) & " "
      & bit'image(cx(green)) & bit'image(cx(blue)) & bit'image(cx(white));
    report "null length " & integer'image(cz'length);
    report "nm: " & integer'image(mm'left(1)) & " to " & integer'image(mm'right(1)) & ", "
      & integer'image(mm'left(2)) & " to " & integer'image(mm'right(2)) & " "
      & bit'image(mm(G, 4)) & bit'image(mm(G + 1, 6));
    s <= nv(c);
    wait for 1 ns;
    report "signal " & bit'image(s(G)) & bit'image(s(G + 1)) & bit'image(s(G + 2));
    short := xv(n(G to G + 2));
    report "fits";
    short := xv(n);
    report "not reached";
    wait;
  end process;
end architecture;
