entity tb is end;
architecture a of tb is
  type dist is range 0 to 1e9 units mm; cm = 10 mm; m = 100 cm; km = 1000 m; end units;
  type volt is range -1000 to 1000 units uv; mv = 1000 uv; end units;
  type prob is range 0.0 to 1.0;
  subtype half is prob range 0.0 to 0.5;
  constant c1 : dist := 2 * 1.5 km;
  constant c3 : dist := 3 m / 2;
begin
  process
    variable d : dist := 1 km;
    variable i : integer;
    variable p : prob := 0.25;
  begin
    assert d = 1000000 mm;
    assert dist'pos(1 cm) = 10;
    assert dist'val(1500) = 150 cm;
    assert d / 1 m = 1000;
    assert d * 2 = 2 km and 2 * d = 2 km;
    assert d * 0.5 = 500 m;
    assert d / 4 = 250 m;
    assert abs(-3 mm) = 3 mm report "abs" severity failure;
    assert c1 = 3 km report "c1" severity failure;
    assert c3 = 150 cm;
    assert dist'image(2 cm) = "20 mm" report dist'image(2 cm) severity failure;
    assert dist'value("3 cm") = 30 mm;
    assert dist'value(" 2 KM ") = 2 km;
    assert volt'low = -1000 uv;
    assert volt'image(volt'high) = "1000 uv" report volt'image(volt'high) severity failure;
    assert prob'high = 1.0 and half'high = 0.5;
    assert prob'image(p) = "2.5e-1";
    i := d mod 3 m / 1 mm;
    assert i = 1000 report integer'image(i) severity failure;
    assert (7 mm rem 3 mm) = 1 mm;
    assert dist'succ(1 mm) = 2 mm;
    assert dist'base'high = dist'high;
    assert time'pos(1 ns) = 1000000;
    report "PASSED";
    wait;
  end process;
end;
