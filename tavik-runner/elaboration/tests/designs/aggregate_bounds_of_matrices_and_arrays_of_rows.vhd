-- Each dimension of a matrix aggregate takes its bounds from its own choices or positions.
entity tb is end;
architecture a of tb is
  type matrix is array (natural range <>, natural range <>) of integer;
  constant m : matrix := ((1, 2, 3), (4, 5, 6));
  constant n : matrix := (3 downto 2 => (5 to 6 => 0));
  type row is array (natural range <>) of bit;
  type rows is array (natural range <>) of row(1 to 2);
  constant r2 : rows := (4 => "10", 5 => "01");
begin
  process begin
    report integer'image(m'left(1)) & " " & integer'image(m'right(1)) & " " & integer'image(m'left(2)) & " " & integer'image(m'right(2));
    report integer'image(n'left(1)) & " " & integer'image(n'right(1)) & " " & boolean'image(n'ascending(1));
    report integer'image(n'left(2)) & " " & integer'image(n'right(2)) & " " & boolean'image(n'ascending(2));
    report integer'image(r2'left) & " " & integer'image(r2(5)'left);
    report integer'image(m(1, 2));
    wait;
  end process;
end;
