-- Implicit TO_STRING of arrays of user character types, 'IMAGE and 'VALUE of character literals,
-- conversions between closely related array types and between numeric types (rounding), and the
-- predefined attributes of physical and enumeration types used as indexes.
entity tb is end entity;
architecture sim of tb is
  type tri is ('0', '1', 'z');
  type tri_vector is array (natural range <>) of tri;
  type mixed is (nil, 'a', big, 'b');
  type mixed_vector is array (positive range <>) of mixed;
  type bits is array (natural range <>) of bit;
  type table is array (mixed) of natural;
  type volume is range 0 to 1000 units ml; cl = 10 ml; l = 1000 ml; end units;
begin
  process
    variable t : tri_vector(0 to 3) := ('1', 'z', '0', '1');
    variable m : mixed_vector(1 to 3) := ('a', 'b', 'a');
    variable bv : bit_vector(3 downto 0) := "1001";
    variable b : bits(0 to 3);
    variable tab : table := (nil => 1, 'a' => 2, big => 3, 'b' => 4);
    variable sum : natural := 0;
  begin
    report "to_string " & to_string(t) & " " & to_string(t(1 to 2));
    report "images " & tri'image('z') & " " & mixed'image(big) & " " & mixed'image('b') & " " &
           tri'image(tri'value("'z'")) & " " & mixed'image(mixed'value("BIG")) & " " &
           integer'image(mixed'pos('b'));
    b := bits(bv);
    bv := bit_vector(b(1 to 3) & b(0));
    report "array conversions " & to_string(bit_vector(b)) & " " & to_string(bv) & " " &
           integer'image(b'left) & " " & to_string(bit_vector(bits'("110")));
    report "rounding " & integer'image(integer(2.5)) & " " & integer'image(integer(-2.5)) & " " &
           integer'image(integer(1.4999)) & " " & integer'image(integer(-0.5)) & " " &
           integer'image(integer(3.5)) & " " & real'image(real(7) / 2.0) & " " &
           integer'image(natural(real'(1.0e3)));
    for k in mixed loop
      sum := sum + tab(k) * (mixed'pos(k) + 1);
    end loop;
    report "enum index sum " & integer'image(sum) & " " & mixed'image(mixed'succ(nil)) & " " &
           mixed'image(mixed'pred('b')) & " " & mixed'image(mixed'rightof('a')) & " " &
           mixed'image(table'right);
    report "physical " & volume'image(volume'succ(1 cl)) & " " & volume'image(volume'val(250)) & " " &
           integer'image(volume'pos(3 cl)) & " " & volume'image(volume'high) & " " & volume'image(2 l / 4) &
           " " & integer'image(1 l / 1 cl) & " " & volume'image(volume'value("15 cl"));
    wait;
  end process;
end architecture;
