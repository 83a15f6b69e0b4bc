-- GHDL 2.0 stops with an internal error on minimum and maximum of a null array (line 25); without it GHDL
-- gives the same output.
entity tb is
end entity tb;

architecture sim of tb is
  type level is (low, mid, high);
  type level_vector is array (natural range <>) of level;
  type real_vector_t is array (positive range <>) of real;
begin
  process
    variable iv : integer_vector(0 to 4) := (3, -7, 12, 0, 12);
    variable lv : level_vector(1 to 3) := (mid, high, low);
    variable rv : real_vector_t(1 to 3) := (2.5, -1.0, 0.25);
    variable tv : time_vector(1 to 2) := (3 ns, 2 ps);
    variable empty : integer_vector(1 to 0);
  begin
    assert minimum(iv) = -7 and maximum(iv) = 12;
    assert minimum(lv) = low and maximum(lv) = high;
    assert minimum(rv) = -1.0 and maximum(rv) = 2.5;
    assert minimum(tv) = 2 ps and maximum(tv) = 3 ns;
    assert minimum(string'("abc"), "abd") = "abc" and maximum(string'("abc"), "ab") = "abc";
    assert minimum(string'("b"), "abc") = "abc" and maximum(bit_vector'("0110"), "10") = "10";
    assert minimum(string'("hello")) = 'e' and maximum(string'("hello")) = 'o';
    assert minimum(empty) = integer'high and maximum(empty) = integer'low;
    assert minimum(3, 9) = 3 and maximum('a', 'z') = 'z' and minimum(true, false) = false;
    report "extremes " & integer'image(minimum(iv)) & " " & level'image(maximum(lv)) & " "
      & real'image(minimum(rv)) & " " & time'image(minimum(tv)) & " " & integer'image(maximum(empty));
    wait;
  end process;
end architecture sim;
