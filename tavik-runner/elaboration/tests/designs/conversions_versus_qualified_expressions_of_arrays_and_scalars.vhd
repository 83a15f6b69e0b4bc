entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  type jv is array (natural range <>) of integer;
  type bv2 is array (1 to 3) of bit;
  type int2 is range 0 to 100;
  type r2 is range 0.0 to 100.0;
  subtype small is integer range 0 to 10;
  constant a : iv(0 to 2) := (1, 2, 3);
begin
  process
    variable b : jv(5 to 7);
    variable n : int2;
    variable x : real;
    variable i : integer;
    variable bb : bv2;
  begin
    b := jv(a);
    assert b(5) = 1 and b(7) = 3;
    n := int2(integer'(42));
    assert n = 42;
    x := real(n);
    assert x = 42.0;
    i := integer(2.5);
    assert i = 3 report integer'image(i) severity failure;
    i := integer(-2.5);
    assert i = -3 report integer'image(i) severity failure;
    i := integer(r2(7.4));
    assert i = 7;
    assert small'(5) = 5;
    bb := bv2(bit_vector'("101"));
    assert bb = "101";
    assert iv'(1, 2) = (1, 2);
    assert bit_vector'("10") & '1' = "101";
    report "PASSED";
    wait;
  end process;
end;
