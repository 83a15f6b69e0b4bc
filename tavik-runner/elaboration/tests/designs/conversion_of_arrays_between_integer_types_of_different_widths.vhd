-- Conversions between arrays whose integer elements are of types of different ranges: each element is
-- converted into the target's storage and checked against its element subtype.
entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type huge is range -2 ** 40 to 2 ** 40;
  type ints is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  type smalls3 is array (1 to 3) of small;
  type huges is array (natural range <>) of huge;
  type rows_i is array (0 to 1) of ints(0 to 1);
  type rows_s is array (0 to 1) of smalls(0 to 1);
  signal sig : ints(0 to 2) := (-7, 0, 99);
begin
  process
    variable i : ints(0 to 2) := (1, -2, 3);
    variable s : smalls3;
    variable h : huges(5 to 7);
    variable ri : rows_i := ((10, 20), (-30, 40));
    variable rs : rows_s;
    variable u : smalls(3 to 5);
    variable k : ints(0 to 1);
  begin
    s := smalls3(i);
    report small'image(s(1)) & " " & small'image(s(2)) & " " & small'image(s(3));
    h := huges(s);
    report huge'image(h(5) * 2 ** 30) & " " & huge'image(h(6)) & " " & huge'image(h(7));
    i := ints(h);
    report integer'image(i(0)) & " " & integer'image(i(1)) & " " & integer'image(i(2));
    u := smalls(sig);
    report small'image(u(5)) & " " & integer'image(u'length) & " " & integer'image(u'left);
    rs := rows_s(ri);
    report small'image(rs(0)(1)) & " " & small'image(rs(1)(0));
    k := ints(smalls'(5, 6));
    report integer'image(k(1));
    i(1) := 101;
    s := smalls3(i);
    report "not reached";
    wait;
  end process;
end;
