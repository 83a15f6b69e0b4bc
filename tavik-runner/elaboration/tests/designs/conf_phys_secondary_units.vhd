entity tb is
end entity tb;

architecture sim of tb is
  type weight is range 0 to 1e12
    units
      mg;
      g = 1000 mg;
      kg = 1000 g;
      t = 1000 kg;
      lb = 453592 mg;
    end units;
  type current is range -1e9 to 1e9
    units
      na;
      ua = 1000 na;
      ma = 1000 ua;
    end units;
begin
  process
    variable w : weight := 2 kg + 300 g;
    variable c : current := -5 ma;
  begin
    report "w " & weight'image(w) & " in g " & integer'image(w / 1 g) & " lb " & integer'image(w / 1 lb)
      & " mod " & weight'image(w mod 1 lb) & " rem " & weight'image(w rem 1 kg);
    report "scaled " & weight'image(w * 3) & " " & weight'image(2 * w) & " " & weight'image(w / 4) & " "
      & weight'image(1.5 * w) & " " & weight'image(w * 0.1);
    report "current " & current'image(c) & " abs " & current'image(abs c) & " neg " & current'image(-c)
      & " mod " & current'image(c mod 3 ma) & " rem " & current'image(c rem 3 ma) & " ratio "
      & integer'image(c / 250 ua);
    report "compare " & boolean'image(1 lb < 454 g) & " " & boolean'image(1 t = 1000000 g) & " max "
      & weight'image(maximum(1 lb, 450 g)) & " unit " & weight'image(1 lb) & " " & weight'image(2.5 g);
    report "time " & time'image(1.5 us + 250 ns) & " " & integer'image(1 ms / 1 us) & " "
      & time'image(3 ns * 2.5) & " " & real'image(real(1 us / 1 ns) / 4.0);
    wait;
  end process;
end architecture sim;
