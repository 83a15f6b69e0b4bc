-- Bounds and direction of string, bit-string and named aggregates of unconstrained constants.
entity tb is end;
architecture a of tb is
  constant s : string := (3 => 'a', 4 => 'b', 5 => 'c');
  constant t : string := ('x', 'y');
  constant u : bit_vector := x"A5";
  constant v : bit_vector := (7 downto 4 => '1', 3 downto 0 => '0');
  constant w : string := "";
  type e is (p, q, r, s2);
  type ea is array (e range <>) of integer;
  constant k : ea := (q to r => 1);
begin
  process begin
    report integer'image(s'left) & " " & integer'image(s'right) & " " & boolean'image(s'ascending);
    report integer'image(t'left) & " " & integer'image(t'right);
    report integer'image(u'left) & " " & integer'image(u'right) & " " & boolean'image(u'ascending);
    report integer'image(v'left) & " " & integer'image(v'right) & " " & boolean'image(v'ascending);
    report integer'image(w'length) & " " & integer'image(w'left) & " " & integer'image(w'right);
    report e'image(k'left) & " " & e'image(k'right) & " " & boolean'image(k'ascending);
    wait;
  end process;
end;
