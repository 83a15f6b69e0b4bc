entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : integer := -7;
    variable b : integer := 3;
  begin
    assert a mod b = 2 and a rem b = -1 and a / b = -2;
    assert 7 mod (-3) = -2 and 7 rem (-3) = 1 and 7 / (-3) = -2;
    assert (-7) mod (-3) = -1 and (-7) rem (-3) = -1 and (-7) / (-3) = 2;
    assert 6 mod (-3) = 0 and (-6) rem 3 = 0 and 0 mod (-5) = 0;
    assert (-2) ** 3 = -8 and (-2) ** 2 = 4 and 0 ** 0 = 1 and 1 ** 1000 = 1 and (-1) ** 999 = -1;
    assert 2 ** 30 = 1073741824 and 10 ** 9 = 1_000_000_000;
    assert 2.0 ** (-2) = 0.25 and (-2.0) ** 3 = -8.0 and 4.0 ** 0 = 1.0;
    assert integer'high mod 2 = 1 and integer'low rem 2 = 0 and integer'low mod 3 = 1;
    assert integer'low / 1 = integer'low and integer'high / (-1) = -integer'high;
    assert (integer'low + 1) mod integer'high = 0 and (integer'low + 2) mod integer'high = 1;
    assert abs (integer'low + 1) = integer'high;
    assert a mod 1 = 0 and a rem (-1) = 0;
    report "arith " & integer'image(a mod b) & " " & integer'image(a rem b) & " " & integer'image((-b) ** 3)
      & " " & integer'image(integer'low mod 7) & " " & integer'image(integer'low rem 7);
    wait;
  end process;
end architecture sim;
