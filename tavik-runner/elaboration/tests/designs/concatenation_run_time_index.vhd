-- Concatenations of arrays whose index subtype has bounds that depend on a generic or a parameter: the
-- result of an element and an array, or of null arrays, takes its left bound and direction from the index
-- subtype, known only at run time.
entity concat is
  generic (n : positive := 4);
end entity;

architecture a of concat is
  subtype up is natural range 5 to 2 * n + 5;
  type up_word is array (up range <>) of bit;
  subtype down is natural range 2 * n downto 0;
  type down_word is array (down range <>) of bit;

  procedure show(name : string; v : up_word) is
  begin
    report name & " " & integer'image(v'left) & " " & boolean'image(v'ascending) & " " &
           integer'image(v'length) & " " & to_string(bit_vector(v));
  end procedure;

  procedure show(name : string; v : down_word) is
  begin
    report name & " " & integer'image(v'left) & " " & boolean'image(v'ascending) & " " &
           integer'image(v'length) & " " & to_string(bit_vector(v));
  end procedure;

  function widen(m : natural; v : bit_vector) return string is
    subtype local is integer range -m to m;
    type local_word is array (local range <>) of bit;
    constant w : local_word := '1' & local_word(v);
    -- BIT_VECTOR(w) would keep the negative bounds, outside NATURAL.
    variable bits : string(1 to w'length);
  begin
    for i in w'range loop
      bits(i - w'left + 1) := bit'image(w(i))(2);
    end loop;
    return integer'image(w'left) & " to " & integer'image(w'right) & " " & bits;
  end function;
begin
  process
    variable a : up_word(6 to 7) := "01";
    variable b : down_word(3 downto 2) := "10";
    variable e : up_word(7 to 6);
  begin
    show("element up", '1' & a);
    show("element down", '0' & b);
    show("arrays up", a & a);
    show("arrays down", b & b);
    show("null left", e & a);
    show("both null", e & e);
    show("elements", up_word'('1' & '0'));
    show("elements down", down_word'('1' & '0'));
    report "function " & widen(3, "00");
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.concat generic map (n => 3);
end architecture;
