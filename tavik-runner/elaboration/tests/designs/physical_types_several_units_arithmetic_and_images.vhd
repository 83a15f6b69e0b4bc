entity tb is end;
architecture a of tb is
  type distance is range 0 to 1e12 units
    um;
    mm = 1000 um;
    cm = 10 mm;
    m = 100 cm;
    km = 1000 m;
    inch = 25400 um;
    ft = 12 inch;
  end units distance;
  type volt is range -1_000_000 to 1_000_000 units uv; mv = 1000 uv; v = 1000 mv; end units;
  subtype short_d is distance range 0 um to 10 m;
  constant c1 : distance := 3 ft + 2 inch;
  constant half : distance := 1.5 m;
  function "*"(a : volt; b : integer) return volt is begin return volt'val(volt'pos(a) * b); end;
begin
  process
    variable d : distance;
    variable x : integer;
    variable r : real;
  begin
    report distance'image(c1);
    report distance'image(half);
    report distance'image(distance'high);
    report integer'image(distance'pos(1 km));
    report distance'image(distance'val(5000));
    d := 2 km / 3;
    report distance'image(d);
    x := 1 km / 1 ft;
    report "km/ft=" & integer'image(x);
    d := 2.5 * 1 mm;
    report distance'image(d);
    d := 1 mm * 0.3;
    report distance'image(d);
    report distance'image(abs(half - 2 m));  -- operands of the base type: no range check
    wait;
  end process;
  process
    variable v1 : volt := -3 mv;
  begin
    report volt'image(v1) & " " & volt'image(abs v1) & " " & volt'image(-v1);
    report volt'image(v1 * 4) & " " & volt'image(4 * v1) & " " & volt'image(v1 / 2);
    report volt'image(v1 mod 2 mv) & " " & volt'image(v1 rem 2 mv);
    report volt'image(volt'succ(v1)) & " " & volt'image(volt'leftof(v1)) & " " & volt'image(volt'right);
    report time'image(1.5 ns) & " " & time'image(1 hr / 7) & " " & time'image(maximum(3 ns, 2 us));
    wait;
  end process;
end;
