-- 'SUBTYPE and 'ELEMENT of an element of an array object, and of a record element of one: the element's
-- subtype, with the index range of the element, not of the array.
entity tb is
end entity;
architecture a of tb is
  type bv_arr is array (natural range <>) of bit_vector;
  signal a : bv_arr(0 to 3)(7 downto 0) := (others => x"A5");
  signal e : a(0)'subtype;
  type reg_t is record
    data : bit_vector(3 downto 0);
    count : natural range 0 to 9;
  end record;
  type reg_arr is array (natural range <>) of reg_t;
  signal regs : reg_arr(0 to 1);
  signal d : regs(1).data'subtype;
begin
  process
    variable w : a(1)'subtype := a(1);
    variable k : a(3)'subtype;
    variable m : a(2)'element;
    variable n : regs(0).count'subtype := 9;
    variable b : regs(0).data'element;
  begin
    e <= w;
    k := not a(3);
    m := w(7);
    d <= "1100";
    b := '1';
    wait for 1 ns;
    report "e " & integer'image(e'length) & " " & integer'image(e'left) & " " & to_string(e);
    report "k " & integer'image(k'length) & " " & integer'image(k'left) & " " & to_string(k);
    report "m " & bit'image(m);
    report "d " & integer'image(d'length) & " " & integer'image(d'left) & " " & to_string(d);
    report "n " & integer'image(n) & " " & integer'image(n'subtype'high) & " b " & bit'image(b);
    wait;
  end process;
end architecture;
