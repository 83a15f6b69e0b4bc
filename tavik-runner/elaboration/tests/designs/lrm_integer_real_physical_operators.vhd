entity tb is
end entity tb;

architecture sim of tb is
  type distance is range 0 to 1e9
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
    end units;
begin
  process
    variable a, b : integer;
    variable r : real;
    variable t : time;
    variable d : distance;
  begin
    -- mod takes the sign of the right operand, rem of the left
    a := 7; b := 3;
    assert a mod b = 1 and a rem b = 1;
    assert (-a) mod b = 2 report "-7 mod 3";
    assert (-a) rem b = -1 report "-7 rem 3";
    assert a mod (-b) = -2 report "7 mod -3";
    assert a rem (-b) = 1 report "7 rem -3";
    assert (-a) mod (-b) = -1 and (-a) rem (-b) = -1;
    assert (-a) / b = -2 and a / (-b) = -2 report "division truncates";
    assert 2 ** 10 = 1024 and (-2) ** 3 = -8 and 5 ** 0 = 1;
    assert abs (-a) = 7 and abs a = 7;
    assert minimum(a, b) = 3 and maximum(a, -b) = 7;
    assert minimum(-4, -9) = -9;
    report "integer " & integer'image(-a mod b) & " " & integer'image(-a rem b) & " " & integer'image(-(a mod b));
    -- real
    r := 2.0 ** 3;
    assert r = 8.0;
    r := 2.0 ** (-2);
    assert r = 0.25 report "2.0 ** -2";
    r := 10.0 / 4.0;
    assert r = 2.5;
    assert abs (-1.5) = 1.5;
    assert minimum(1.5, -2.5) = -2.5 and maximum(1.5, -2.5) = 1.5;
    report "real " & real'image(r) & " " & real'image(-r * 2.0) & " " & to_string(2.0 ** (-2));
    -- time and physical
    t := 10 ns;
    assert t * 3 = 30 ns and 3 * t = 30 ns and t / 4 = 2500 ps;
    assert t / 3 ns = 3 report "time / time";
    assert t mod 3 ns = 1 ns and t rem 3 ns = 1 ns;
    assert (-t) mod 3 ns = 2 ns report "-10 ns mod 3 ns";
    assert (-t) rem 3 ns = -1 ns report "-10 ns rem 3 ns";
    assert t * 1.5 = 15 ns and 0.5 * t = 5 ns and t / 2.0 = 5 ns;
    assert abs (-t) = t;
    assert minimum(t, 2 ns) = 2 ns and maximum(t, 2 ns) = t;
    assert 1 us / 1 ns = 1000;
    d := 2 m + 5 cm + 3 mm;
    assert d = 2053 mm;
    assert d / 1 mm = 2053 and d mod 1 m = 53 mm;
    assert distance'pos(d) = 2053000;
    report "physical " & time'image(t mod 3 ns) & " " & distance'image(d) & " " & distance'image(1 cm) & " " & to_string(t / 3 ns);
    report "done";
    wait;
  end process;
end architecture sim;
