-- A literal longer than an index subtype that reads a generic fails the subtype check of its right bound
-- where it is evaluated.
entity sub is
  generic (n : natural := 4);
end entity;

architecture a of sub is
  subtype up_t is natural range n to n + 3;
  type up_bits is array (up_t range <>) of bit;

  function length_of(v : up_bits) return integer is
  begin
    return v'length;
  end function;
begin
  process
  begin
    report "four fit " & integer'image(length_of("1111"));
    report "five do not " & integer'image(length_of("11111"));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.sub generic map (n => 2);
end architecture;
