-- String and bit-string literals of array types whose index subtype reads a generic take the left bound
-- and direction of that subtype in each instance: as constants, actuals, null literals and operands of
-- concatenation.
entity sub is
  generic (n : natural := 4);
end entity;

architecture a of sub is
  subtype up_t is natural range n to n + 7;
  subtype down_t is natural range n + 7 downto n;
  type up_bits is array (up_t range <>) of bit;
  type down_bits is array (down_t range <>) of bit;
  constant up : up_bits := "1100";
  constant down : down_bits := "1100";
  constant none : up_bits := "";

  function show(v : down_bits) return string is
  begin
    return integer'image(v'left) & " " & integer'image(v'right) & " " & boolean'image(v'ascending) & " "
      & to_string(v);
  end function;
begin
  process
  begin
    report "up " & integer'image(up'left) & " " & integer'image(up'right) & " " & bit'image(up(n + 1));
    report "down " & integer'image(down'left) & " " & integer'image(down'right) & " " & bit'image(down(n + 7));
    report "null " & integer'image(none'length) & " " & integer'image(none'left) & " "
      & integer'image(none'right);
    report show("01") & " / " & show(x"A") & " / " & show(down);
    report to_string(up & "11");
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  low : entity work.sub generic map (n => 2);
  high : entity work.sub generic map (n => 10);
end architecture;
