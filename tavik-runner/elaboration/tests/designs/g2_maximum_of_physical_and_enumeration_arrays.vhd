entity tb is
end entity;

architecture sim of tb is
  type distance is range 0 to 1e9
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
      km = 1000 m;
    end units;
  type dist_vec is array (natural range <>) of distance;
  type level is (low, mid, high);
  type level_vec is array (positive range <>) of level;
begin
  process
    variable dv : dist_vec(0 to 2) := (3 m, 250 cm, 4 km);
    variable lv : level_vec(1 to 3) := (mid, high, low);
    variable lw : level_vec(1 to 2) := (mid, low);
    variable d : distance := 1234 mm;
  begin
    report "d " & distance'image(maximum(dv)) & " " & distance'image(minimum(dv)) & " " & to_string(d)
      & " " & distance'image(maximum(d, 2 m));
    report "l " & level'image(maximum(lv)) & " " & level'image(minimum(lv)) & " lex "
      & level'image(maximum(lv, lw)(2));
    report "cmp " & boolean'image(lv < lw) & " " & boolean'image(maximum(lv, lw) = lv);
    wait;
  end process;
end architecture;
