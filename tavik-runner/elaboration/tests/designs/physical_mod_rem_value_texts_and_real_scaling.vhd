entity tb is end;
architecture a of tb is
  type energy is range -1e15 to 1e15 units
    fj; pj = 1000 fj; nj = 1000 pj; uj = 1000 nj; mj = 1000 uj; j = 1000 mj;
  end units;
  type energy_vec is array (natural range <>) of energy;
  function total(v : energy_vec) return energy is
    variable s : energy := 0 fj;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  constant tbl : energy_vec := (1 nj, 2.5 pj, -3 uj, 0 j, 1 J);
  signal e : energy := 10 pj;
begin
  process
    variable x : energy;
    variable t : time;
  begin
    report energy'image(total(tbl));
    report energy'image(tbl(2) mod 7 nj) & " " & energy'image(tbl(2) rem 7 nj);
    report energy'image(-tbl(2) mod (-7 nj)) & " " & energy'image(-tbl(2) rem (-7 nj));
    report integer'image(1 j / 1 uj) & " " & integer'image(tbl(2) / tbl(0));
    report energy'image(energy'succ(1 pj)) & " " & energy'image(energy'pred(0 fj)) & " " & energy'image(energy'low);
    report energy'image(minimum(tbl)) & " " & energy'image(maximum(tbl)) & " " & energy'image(abs tbl(2));
    x := energy'value("  -42 NJ ");
    report energy'image(x) & " " & energy'image(energy'value("7 fj"));
    t := time'value("1.5 ns");
    report time'image(t) & " " & time'image(time'value("2 HR")) & " " & time'image(time'value("3.25e2 ps"));
    report boolean'image(1 nj > 999 pj) & boolean'image(1 nj = 1000 pj) & boolean'image(energy'(1 uj) /= 1000 nj);
    report time'image(2.5 * 4 ns) & " " & time'image(4 ns * 0.25) & " " & time'image(7 ns / 2.0) & " " & time'image(1 ns / 3);
    report real'image(real(1 us / 1 ns)) & " " & integer'image(time'pos(1 ps)) & " " & time'image(time'val(12345));
    e <= e + 5 pj after 1 ns;
    wait for 1 ns;
    report "e=" & energy'image(e) & " e'last_value=" & energy'image(e'last_value);
    report time'image(-5 ns) & " " & time'image(abs(-5 ns)) & " " & time'image(time'high) & " " & time'image(time'low);
    wait;
  end process;
end;
