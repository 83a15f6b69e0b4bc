-- MAXIMUM and MINIMUM of arrays: the two-operand forms order arrays lexically, the one-operand forms
-- take the largest or smallest element.
entity tb is
end entity;

architecture sim of tb is
  type level is (low, mid, high);
  type levels is array (natural range <>) of level;
begin
  process
    variable a : string(1 to 3) := "abc";
    variable b : string(1 to 2) := "ac";
    variable n : string(1 to 0);
    variable iv : integer_vector(0 to 4) := (3, -7, 12, 0, 12);
    variable lv : levels(0 to 2) := (mid, high, low);
    variable bv : bit_vector(3 downto 0) := "0110";
    variable rv : real_vector(1 to 3) := (1.5, -2.25, 0.5);
    variable tv : time_vector(1 to 2) := (5 ns, 2 us);
    variable pair : integer_vector(0 to 1);
  begin
    report "max " & maximum(a, b) & " min " & minimum(a, b) & " [" & minimum(a, n) & "] " & maximum(n, a);
    report "ints " & integer'image(maximum(iv)) & " " & integer'image(minimum(iv));
    report "levels " & level'image(maximum(lv)) & " " & level'image(minimum(lv));
    report "bits " & bit'image(maximum(bv)) & " " & bit'image(minimum(bv)) & " "
      & to_string(maximum(bv, "0111")) & " " & to_string(minimum(bv, "1"));
    report "reals " & real'image(maximum(rv)) & " " & real'image(minimum(rv));
    report "times " & time'image(maximum(tv)) & " " & time'image(minimum(tv));
    pair := maximum(iv(0 to 1), iv(2 to 3));
    report "pair " & integer'image(pair(0)) & integer'image(pair(1));
    pair := minimum(integer_vector'(1, 2), integer_vector'(1, 2, 0));
    report "prefix " & integer'image(pair(0)) & integer'image(pair(1));
    -- Of a null array MAXIMUM gives the element's LOW and MINIMUM its HIGH (GHDL 2.0 fails on these two).
    report "empty int " & integer'image(maximum(iv(1 to 0))) & " " & integer'image(minimum(iv(1 to 0)));
    report "empty level " & level'image(maximum(lv(1 to 0))) & " " & level'image(minimum(lv(1 to 0)));
    wait;
  end process;
end architecture;
