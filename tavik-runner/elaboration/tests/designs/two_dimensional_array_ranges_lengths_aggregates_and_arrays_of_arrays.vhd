entity tb is end;
architecture a of tb is
  type m2 is array (1 to 2, 0 to 2) of integer;
  type um is array (natural range <>, natural range <>) of integer;
  type row is array (0 to 2) of integer;
  type aoa is array (1 to 2) of row;
  constant c : m2 := ((1, 2, 3), (4, 5, 6));
  constant d : m2 := (1 => (others => 7), 2 => (0 => 1, others => 0));
  constant u : um := ((1, 2), (3, 4), (5, 6));
  constant e : aoa := ((1, 2, 3), (4, 5, 6));
  constant bm : um(0 to 1, 3 downto 2) := (others => (others => 9));
begin
  process
    variable s : integer := 0;
    variable r : row;
  begin
    assert c'length(1) = 2 and c'length(2) = 3;
    assert c'left(2) = 0 and c'right(2) = 2 and c'high(1) = 2;
    for i in c'range(1) loop
      for j in c'range(2) loop
        s := s + c(i, j);
      end loop;
    end loop;
    assert s = 21;
    assert d(1, 2) = 7 and d(2, 0) = 1 and d(2, 1) = 0;
    assert u'length(1) = 3 and u'length(2) = 2 and u(2, 1) = 6;
    assert e(2)(1) = 5;
    r := e(1);
    assert r = (1, 2, 3);
    assert e(2)(1 to 2) = (5, 6);
    assert bm'left(2) = 3 and bm'ascending(2) = false and bm(1, 2) = 9;
    assert c = ((1, 2, 3), (4, 5, 6));
    assert c /= d;
    report "PASSED";
    wait;
  end process;
end;
