entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type color_vec is array (natural range <>) of color;
  type rec is record
    a : integer;
    b : bit_vector(1 to 2);
  end record;
begin
  process
    variable iv : integer_vector(1 to 5) := (4, -2, 9, 0, 9);
    variable rv : real_vector(0 to 2) := (1.5, -0.5, 2.25);
    variable tv : time_vector(0 to 1) := (3 ns, 1 ps);
    variable empty : integer_vector(1 to 0);
    variable r1, r2 : rec;
    variable up : bit_vector(0 to 2) := "110";
    variable down : bit_vector(9 downto 7) := "110";
  begin
    -- arrays compare lexicographically, a proper prefix is smaller
    assert string'("abc") < "abd" and string'("ab") < "abc" and not (string'("abc") < "ab") and string'("b") > "abc";
    assert string'("") < "a" and not (string'("") < "") and string'("") <= "";
    assert bit_vector'("0111") < "1" and bit_vector'("10") > "01";
    assert color_vec'(red, blue) > color_vec'(red, green) and color_vec'(0 => blue) > color_vec'(red, blue, blue);
    -- equality ignores bounds, needs equal lengths
    assert up = down and up(0) = down(9) and iv(2 to 3) = integer_vector'(-2, 9);
    assert string'("ab") /= "abc";
    -- enumeration ordering follows the declaration
    assert red < green and blue >= green and not (red > red);
    assert false < true and bit'('0') < '1' and note < failure and nul < 'a';
    -- records compare for equality only
    r1 := (1, "01");
    r2 := (1, "01");
    assert r1 = r2;
    r2.b(2) := '0';
    assert r1 /= r2;
    -- minimum and maximum of two values of every scalar kind and of arrays
    assert minimum(red, blue) = red and maximum(green, red) = green;
    assert minimum(3 ns, 2 ns) = 2 ns and maximum('a', 'z') = 'z' and minimum(true, false) = false;
    assert minimum(string'("abc"), "abd") = "abc" and maximum(string'("b"), "abc") = "b";
    -- reductions over an array
    assert minimum(iv) = -2 and maximum(iv) = 9;
    assert minimum(rv) = -0.5 and maximum(rv) = 2.25;
    assert minimum(tv) = 1 ps and maximum(tv) = 3 ns;
    assert maximum(empty) = integer'low and minimum(empty) = integer'high report "empty reductions";
    assert minimum(string'("hello")) = 'e' and maximum(bit_vector'("0010")) = '1';
    report "minmax " & integer'image(minimum(iv)) & " " & integer'image(maximum(iv)) & " " & real'image(maximum(rv)) & " " & time'image(minimum(tv)) & " " & color'image(maximum(color_vec'(green, red))) & " " & integer'image(minimum(empty));
    report "done";
    wait;
  end process;
end architecture sim;
