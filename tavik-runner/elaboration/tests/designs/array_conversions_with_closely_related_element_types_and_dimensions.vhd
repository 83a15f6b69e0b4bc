entity tb is end;
architecture a of tb is
  type myint is range 0 to 255;
  type iv is array (natural range <>) of integer;
  type mv is array (natural range <>) of myint;
  type rv is array (natural range <>) of real;
  type m1 is array (natural range <>, natural range <>) of integer;
  type m2 is array (natural range <>, natural range <>) of myint;
  type e1 is (a1, b1);
  type ea is array (e1) of bit;
  type eb is array (e1 range <>) of bit;
  constant x : iv(1 to 3) := (10, 20, 30);
  constant y : mv := mv(x);
  constant z : rv := rv(x);
  constant p : m1(0 to 1, 0 to 1) := ((1, 2), (3, 4));
  constant q : m2 := m2(p);
  constant ca : ea := "10";
  constant cb : eb := eb(ca);
begin
  process begin
    assert y(2) = 20 and y'left = 1 report "mv";
    assert z(3) = 30.0;
    assert q(1, 0) = 3 and q'length(2) = 2;
    assert cb(b1) = '0' and cb'left = a1;
    assert iv'(x) = (10, 20, 30);
    assert mv'(1, 2) = mv(iv'(1, 2));
    report "PASSED";
    wait;
  end process;
end;
