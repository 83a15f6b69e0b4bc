-- Arithmetic and images of a user physical type and of TIME: negative values, division of two
-- physical values, multiplication by reals, 'POS/'VAL, 'HIGH/'LOW and units other than the
-- primary one in TIME'IMAGE after a division.
entity tb is
end entity;

architecture sim of tb is
  type resistance is range -1e12 to 1e12
    units
      mohm;
      ohm = 1000 mohm;
      kohm = 1000 ohm;
      megohm = 1000 kohm;
    end units;
  subtype small_r is resistance range 0 ohm to 10 kohm;

  function parallel(a, b : resistance) return resistance is
  begin
    return resistance'val((resistance'pos(a) * resistance'pos(b)) / (resistance'pos(a) + resistance'pos(b)));
  end function;
begin
  process
    variable r : resistance := 4700 ohm;
    variable t : time := -250 ps;
    variable ratio : integer;
  begin
    report "r " & resistance'image(r) & " neg " & resistance'image(-r) & " abs " & resistance'image(abs (-r))
      & " x1.5 " & resistance'image(r * 1.5) & " /3 " & resistance'image(r / 3) & " 0.1x " & resistance'image(0.1 * r);
    ratio := 1 megohm / r;
    report "1 megohm / r = " & integer'image(ratio) & ", r mod 1 kohm = " & resistance'image(r mod 1 kohm)
      & ", rem of neg " & resistance'image((-r) rem 1 kohm) & ", mod of neg " & resistance'image((-r) mod 1 kohm);
    report "parallel 2k2 and 4k7 = " & resistance'image(parallel(2200 ohm, r));
    report "small_r high " & resistance'image(small_r'high) & " low " & resistance'image(small_r'low)
      & " in range " & boolean'image(r <= small_r'high);
    report "times " & time'image(t) & " " & time'image(t * 4) & " " & time'image(t / 2) & " " & time'image(-t)
      & " " & time'image(abs t) & " ratio " & integer'image(1 ns / abs t) & " " & time'image(1 ns mod 300 ps)
      & " " & time'image((-1 ns) rem 300 ps) & " " & time'image((-1 ns) mod 300 ps);
    report "time bounds " & time'image(time'high) & " " & time'image(time'low);
    report "delay'image " & time'image(2.5 us * 0.4) & " " & time'image(3 ns / 1.5) & " " & integer'image(time'pos(1 fs));
    wait;
  end process;
end architecture;
