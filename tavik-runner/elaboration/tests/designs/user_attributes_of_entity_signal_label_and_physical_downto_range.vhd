entity tb is
  attribute author : string;
  attribute author of tb : entity is "me";
end;
architecture a of tb is
  type p is range 1000 downto 0 units u; ku = 1000 u; end units;
  type small is range 0 to 7;
  type t1 is ('a', x, 'b');
  type t2 is (x, 'a');
  type m2 is array (0 to 1, 0 to 2) of integer;
  type dist is range 0 to 1e6 units mm; m = 1000 mm; end units;
  attribute cost : integer;
  signal sg : bit;
  attribute cost of sg : signal is 3;
  function ff(v : integer) return integer is begin return v; end;
  attribute cost of ff : function is 5;
  attribute cost of lb : label is 7;
  constant d : dist := 2 m + 5 mm;
  constant r : integer := d / 1 mm;
  constant q : dist := dist'val(small'(3));
begin
  lb : process
    variable v : t1 := 'b';
    variable mm2 : m2;
  begin
    assert p'left = 1000 u and p'ascending = false and p'image(1 ku) = "1000 u";
    assert dist'image(d) = "2005 mm" report dist'image(d) severity failure;
    assert integer'image(dist'pos(d)) = "2005";
    assert real(dist'pos(d)) = 2005.0;
    assert r = 2005 and q = 3 mm;
    assert dist'high / 2 m = 500;
    case v is
      when 'a' | x => assert false;
      when 'b' => null;
    end case;
    case t2'(x) is
      when t2'('a') => assert false;
      when x => null;
    end case;
    mm2 := m2'((1, 2, 3), (4, 5, 6));
    assert mm2(1, 2) = 6;
    mm2 := (0 to 1 => (0 => 9, 1 to 2 => 8));
    assert mm2(1, 0) = 9 and mm2(0, 2) = 8;
    assert tb'author = "me" and sg'cost = 3;
    assert lb'cost = 7;
    report "PASSED";
    wait;
  end process;
end;
