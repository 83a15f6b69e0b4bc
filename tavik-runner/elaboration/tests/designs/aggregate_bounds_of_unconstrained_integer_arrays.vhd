-- Named choices, ranges, subtypes and positional elements give an unconstrained constant its bounds.
entity tb is end;
architecture a of tb is
  type iv is array (integer range <>) of integer;
  constant d : iv := (5 downto 2 => 0);
  constant m : iv := (-3 to -1 => 7);
  constant p : iv := (1, 2, 3);
  subtype idx is integer range 10 downto 8;
  constant q : iv := (idx => 4);
  constant r : iv := (2 | 4 | 3 => 1);
begin
  process begin
    report integer'image(d'left) & " " & integer'image(d'right) & " " & boolean'image(d'ascending);
    report integer'image(m'left) & " " & integer'image(m'right);
    report integer'image(p'left) & " " & integer'image(p'right) & " " & boolean'image(p'ascending);
    report integer'image(q'left) & " " & integer'image(q'right) & " " & boolean'image(q'ascending);
    report integer'image(r'left) & " " & integer'image(r'right) & " " & boolean'image(r'ascending);
    wait;
  end process;
end;
