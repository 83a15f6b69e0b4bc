-- Aggregates of two dimensions without a constrained context of an array type whose index subtypes read
-- a generic: positional rows of string literals and named choices take their ranges at run time.
entity sub is
  generic (n : natural := 4);
end entity;

architecture a of sub is
  subtype row_t is natural range n to n + 3;
  subtype col_t is natural range n + 3 downto n;
  type matrix is array (row_t range <>, col_t range <>) of bit;
  constant rows : matrix := ("011", "110");
  constant named : matrix := (3 => (2 => '1', 3 => '0'), 4 => (2 => '0', 3 => '1'));

  function show(m : matrix) return string is
  begin
    return integer'image(m'left(1)) & " " & integer'image(m'right(1)) & " " & integer'image(m'left(2)) & " "
      & integer'image(m'right(2)) & " " & bit'image(m(m'left(1), m'left(2)));
  end function;
begin
  process
  begin
    report "rows " & show(rows) & " " & bit'image(rows(n + 1, n + 3));
    report "named " & show(named) & " " & bit'image(named(n + 2, n + 1));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.sub generic map (n => 2);
end architecture;
