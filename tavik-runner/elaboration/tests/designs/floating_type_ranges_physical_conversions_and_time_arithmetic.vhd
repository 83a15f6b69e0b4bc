entity tb is end;
architecture a of tb is
  type temp is range -273.15 to 1.0e4;
  subtype cold is temp range -273.15 to 0.0;
  type freq is range 0 to integer'high units hz; khz = 1000 hz; mhz = 1000 khz; end units;
  constant f1 : freq := 2.5 khz;
  constant f2 : freq := 3 * 1.5 mhz;
  constant ratio : integer := mhz / khz;
  function period(f : freq) return time is
  begin
    return 1 sec / (f / 1 hz);
  end;
begin
  process
    variable t : temp := 20.0;
    variable c : cold;
  begin
    assert f1 = 2500 hz report freq'image(f1) severity failure;
    assert f2 = 4500 khz report freq'image(f2) severity failure;
    assert ratio = 1000;
    assert period(1 khz) = 1 ms;
    assert period(4 mhz) = 250 ns report time'image(period(4 mhz));
    t := t * 2.0 - 50.0;
    assert t = -10.0;
    c := t;
    assert cold'high = 0.0 and cold'low = -273.15 and temp'low = -273.15;
    assert temp'ascending and cold'ascending;
    assert temp(5) = 5.0;
    assert integer(t) = -10;
    assert t ** 2 = 100.0;
    assert abs t = 10.0;
    assert freq'image(-0 hz) = "0 hz";
    assert time'image(1.5 ns) = "1500000 fs" report time'image(1.5 ns);
    assert 1.5 ns = 1500 ps;
    assert 2.0 * 1 ns = 2 ns and 1 ns * 2.0 = 2 ns and 3 ns / 2.0 = 1.5 ns;
    report "PASSED";
    wait;
  end process;
end;
