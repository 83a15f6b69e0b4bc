entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable r : real := 1.0;
    variable t : time := 1 hr;
  begin
    assert real'high > 1.0e308 and real'low < -1.0e308;
    assert time'pos(1 ns) = 1000000 and time'val(1000) = 1 ps;
    assert t = 60 min and t / 1 sec = 3600 and t / 7 = 514285714285714285 fs;
    assert time'image(t) = "3600000000000000000 fs";
    assert time'value("2 us") = 2000 ns and time'value("1.5 ns") = 1500 ps;
    assert 1 ns * 2.5 = 2500 ps and 3 ns / 2.0 = 1500 ps;
    r := real(time'pos(1 us)) / 1.0e9;
    assert r = 1.0;
    report "time " & time'image(time'high) & " " & time'image(time'low + 1 fs) & " " & time'image(t / 3);
    report "real " & real'image(1.0e-300) & " " & real'image(123456.789) & " " & real'image(-0.0)
      & " " & real'image(2.0 ** 60);
    wait;
  end process;
end architecture sim;
