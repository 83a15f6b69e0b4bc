-- 'SUBTYPE and 'ELEMENT of an element of an array object: the element's subtype, with the index range of
-- the element, not of the array.
entity tb is
end entity;
architecture a of tb is
  type bv_arr is array (natural range <>) of bit_vector;
  signal a : bv_arr(0 to 3)(7 downto 0) := (others => x"A5");
  signal e : a(0)'subtype;
begin
  process
    variable w : a(1)'subtype := a(1);
    variable k : a(3)'subtype;
    variable m : a(2)'element;
  begin
    e <= w;
    k := not a(3);
    m := w(7);
    wait for 1 ns;
    report "e " & integer'image(e'length) & " " & integer'image(e'left) & " " & to_string(e);
    report "k " & integer'image(k'length) & " " & integer'image(k'left) & " " & to_string(k);
    report "m " & bit'image(m);
    wait;
  end process;
end architecture;
