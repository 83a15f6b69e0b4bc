entity tb is
end entity tb;

architecture sim of tb is
  type distance is range -1_000_000 to 1_000_000
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
      km = 1000 m;
    end units;
  type weight is range 0 to 2**30
    units
      g;
      kg = 1000 g;
      t = 1000 kg;
    end units;
  subtype short_distance is distance range 0 mm to 1 m;
  function total (a, b : distance) return distance is
  begin
    return a + b;
  end function;
begin
  process
    variable d : distance := 3 m + 25 cm;
    variable w : weight := 2 kg;
    variable s : short_distance := 50 cm;
    variable ratio : integer;
  begin
    assert d = 3250 mm;
    assert d / 2 = 1625 mm and 2 * d = 6500 mm and d * 2 = 6500 mm;
    ratio := d / (1 cm);
    assert ratio = 325;
    assert d mod (1 m) = 250 mm and d rem (-1 m) = 250 mm and (-d) mod (1 m) = 750 mm;
    assert abs (-d) = d and -d < 0 mm;
    assert distance'pos(1 cm) = 10 and distance'val(20) = 2 cm;
    assert distance'image(1 km) = "1000000 mm" and distance'value("7 cm") = 70 mm;
    assert distance'value(" 2 M ") = 2000 mm;
    assert weight'high / (1 t) = 1073 and weight'low = 0 g;
    assert w * 1.5 = 3 kg and 2.5 * w = 5 kg and w / 0.5 = 4 kg;
    assert short_distance'high = 1 m and short_distance'low = 0 mm;
    assert total(s, 5 mm) = 505 mm;
    assert minimum(d, s) = s and maximum(1 km, 999 m) = 1 km;
    assert distance'succ(1 mm) = 2 mm and distance'pred(0 mm) = -1 mm;
    report "distance " & distance'image(d) & " " & to_string(w) & " ratio " & integer'image(ratio)
      & " " & distance'image(-d mod (1 m));
    wait;
  end process;
end architecture sim;
