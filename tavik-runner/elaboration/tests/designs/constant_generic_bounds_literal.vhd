-- Constants whose index constraint reads a generic take their bounds from the subtype, not from the
-- literal that gives their value: attributes, elements, slices and aliases of parts.
entity tb is
  generic (w : integer := 8);
end entity;

architecture a of tb is
  constant c : bit_vector(w - 1 downto 0) := x"A5";
  constant t : string(w downto 1) := "abcdefgh";
  alias lo is c(3 downto 0);
  alias top is c(w - 1);
  constant d : bit_vector(3 downto 0) := lo;
begin
  process
  begin
    report "c=" & to_string(c) & " left=" & integer'image(c'left) & " ascending=" & boolean'image(c'ascending)
      & " c(0)=" & bit'image(c(0)) & " c(7)=" & bit'image(c(7));
    report "lo=" & to_string(lo) & " lo'left=" & integer'image(lo'left) & " top=" & bit'image(top)
      & " d=" & to_string(d) & " slice=" & to_string(c(6 downto 4));
    report "t=" & t & " t(8)=" & t(8) & " t(1)=" & t(1) & " t'left=" & integer'image(t'left);
    wait;
  end process;
end architecture;
