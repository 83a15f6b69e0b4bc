-- Arrays of arrays whose elements leave their ranges open and change integer width: the rows keep their
-- ranges and each element is converted.
entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  type irows is array (natural range <>) of ints;
  type srows is array (natural range <>) of smalls;
begin
  process
    variable ir : irows(0 to 1)(0 to 2) := ((1, 2, 3), (4, 5, 6));
    variable sr : srows(0 to 1)(0 to 2);
  begin
    sr := srows(ir);
    report small'image(sr(0)(1)) & " " & small'image(sr(1)(2));
    wait;
  end process;
end;
