-- Conversions of arrays of arrays of open elements that change the scalar type: at every level the
-- operand's ranges are kept (rows, cubes, rows of matrices) and each element is checked against the
-- target's scalar subtype, which 200 fails.
entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  type irows is array (natural range <>) of ints;
  type srows is array (natural range <>) of smalls;
  type icube is array (natural range <>) of irows;
  type scube is array (natural range <>) of srows;
  type imat is array (natural range <>, natural range <>) of integer;
  type rmat is array (natural range <>, natural range <>) of real;
  type imats is array (natural range <>) of imat;
  type rmats is array (natural range <>) of rmat;
begin
  process
    variable ir : irows(0 to 1)(3 downto 1) := ((1, 2, 3), (4, 5, 6));
    variable ic : icube(0 to 1)(0 to 0)(1 to 2) := (0 => (0 => (7, 8)), 1 => (0 => (9, -10)));
    variable im : imats(0 to 0)(0 to 1, 2 to 3) := (0 => ((1, 2), (3, 4)));
    variable sr : srows(0 to 1)(3 downto 1);
    variable sc : scube(0 to 1)(0 to 0)(1 to 2);
    variable rm : rmats(0 to 0)(0 to 1, 2 to 3);
    constant c : srows := srows(ir);
  begin
    sr := srows(ir);
    report small'image(sr(1)(1)) & " " & small'image(c(0)(3)) & " " & integer'image(c(0)'left)
      & " " & boolean'image(c(1)'ascending);
    sc := scube(ic);
    report small'image(sc(1)(0)(2)) & " " & small'image(sc(0)(0)(1));
    rm := rmats(im);
    report real'image(rm(0)(1, 3)) & " " & real'image(rm(0)(0, 2));
    ir(1)(2) := 200;
    sr := srows(ir);
    report "not reached";
    wait;
  end process;
end;
