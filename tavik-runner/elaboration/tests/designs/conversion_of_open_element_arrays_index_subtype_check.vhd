-- A conversion into rows of open elements whose index subtype is POSITIVE keeps the rows' ranges,
-- which must belong to it: rows indexed from 0 fail.
entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type irows is array (natural range <>) of ints;
  type pos_smalls is array (positive range <>) of small;
  type pos_rows is array (natural range <>) of pos_smalls;
begin
  process
    variable ir : irows(0 to 1)(1 to 2) := ((1, 2), (3, 4));
    variable pr : pos_rows(0 to 1)(1 to 2);
  begin
    pr := pos_rows(ir);
    report small'image(pr(1)(1));
    pr := pos_rows(irows'((0 => 1), (0 => 2)));
    report "not reached";
    wait;
  end process;
end;
