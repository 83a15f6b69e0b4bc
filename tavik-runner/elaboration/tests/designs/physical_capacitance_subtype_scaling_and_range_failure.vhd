-- A physical subtype with a range in secondary units: sums, real scaling, 'LEFTOF, 'PRED, 'VAL, then a product outside the subtype.
entity tb is end;
architecture a of tb is
  type capacitance is range -1e12 to 1e12 units
    ff; pf = 1000 ff; nf = 1000 pf; uf = 1000 nf;
  end units;
  subtype small_cap is capacitance range 0 pf to 100 nf;
  type energy is range 0 to integer'high units pj; nj = 1000 pj; uj = 1000 nj; end units;
  type cap_vec is array (positive range <>) of capacitance;
  function total (v : cap_vec) return capacitance is
    variable t : capacitance := 0 ff;
  begin
    for i in v'range loop t := t + v(i); end loop;
    return t;
  end;
  constant caps : cap_vec := (10 pf, 2.2 nf, 470 ff, 1 uf);
begin
  process
    variable c : capacitance;
    variable s : small_cap := 5 nf;
    variable e : energy := 3 uj;
    variable r : real;
  begin
    c := total(caps);
    report "total=" & capacitance'image(c);
    report "half=" & capacitance'image(c / 2) & " scaled=" & capacitance'image(c * 0.25) & " div real=" & capacitance'image(c / 4.0);
    report "neg=" & capacitance'image(-c) & " abs=" & capacitance'image(abs(-3 pf));
    r := real(c / ff) / 1.0e6;
    report "in nf=" & real'image(r);
    report "s=" & small_cap'image(s) & " high=" & small_cap'image(small_cap'high) & " low=" & small_cap'image(small_cap'low);
    report "leftof=" & capacitance'image(capacitance'leftof(1 pf)) & " pred=" & capacitance'image(small_cap'pred(s));
    report "e=" & energy'image(e) & " e*2=" & energy'image(e * 2) & " ratio=" & integer'image(e / 1 nj);
    report "cmp " & boolean'image(1 nf = 1000 pf) & boolean'image(999 pf < 1 nf) & " max=" & capacitance'image(maximum(1 nf, 999 pf));
    report "val=" & small_cap'image(small_cap'val(250));
    s := s * 30;
    report "never " & small_cap'image(s);
    wait;
  end process;
end;
