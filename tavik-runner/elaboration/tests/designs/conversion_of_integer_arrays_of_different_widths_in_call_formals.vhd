entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  procedure rev(x : in smalls; y : out smalls(0 to 2)) is
  begin for i in x'range loop y(y'high - (i - x'low)) := x(i) * 2; end loop; end;
  procedure bump(v : inout smalls) is begin for i in v'range loop v(i) := v(i) + 1; end loop; end;
  function total(x : smalls) return integer is
    variable s : integer := 0;
  begin for i in x'range loop s := s + integer(x(i)); end loop; return s; end;
begin
  process
    variable a : ints(0 to 2) := (1, 2, 3);
    variable b : ints(0 to 2);
    variable c : smalls(0 to 2) := (5, 6, 7);
  begin
    rev(smalls(a), ints(y) => b);
    report integer'image(b(0)) & " " & integer'image(b(2));
    report integer'image(total(smalls(a))) & " " & integer'image(total(smalls(ints'(10, 20))));
    bump(c);
    report small'image(c(0)) & " " & small'image(c(2));
    rev(x => c, ints(y) => b);
    report integer'image(b(0)) & " " & integer'image(b(2));
    wait;
  end process;
end;
