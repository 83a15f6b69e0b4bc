entity tb is
end entity tb;
architecture sim of tb is
  type level is (lo, mid, hi);
  type table is array (level, level) of level;
  type grid is array (1 to 2, 0 to 2) of integer;
begin
  process
    constant highest : table := ((lo, mid, hi), (mid, mid, hi), (hi, hi, hi));
    variable a : level := mid;
    variable g : grid := ((1, 2, 3), (4, 5, 6));
  begin
    report level'image(highest(a, lo)) & " " & level'image(highest(hi, a));
    g(2, 1) := 50;
    report integer'image(g(1, 2) + g(2, 1));
    wait;
  end process;
end architecture sim;
