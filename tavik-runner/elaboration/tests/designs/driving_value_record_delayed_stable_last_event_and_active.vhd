entity tb is end;
architecture a of tb is
  type rec is record a : integer; b : bit_vector(0 to 1); end record;
  signal r : rec := (0, "00");
  signal s : bit := '0';
  signal x : integer := 0;
begin
  process
  begin
    assert s'driving report "driving before";
    s <= '1';
    assert s'driving and s'driving_value = '0' report "driving_value";
    r.a <= 4 after 3 ns;
    r.b <= "11" after 6 ns;
    wait for 1 ns;
    assert s = '1';
    wait for 4 ns;   -- 5 ns
    assert r'delayed(1 ns) = (4, "00") and r'delayed(3 ns) = (0, "00") report "record delayed";
    assert not r'stable(3 ns) and r'stable(1 ns) report "record stable";
    wait for 2 ns;   -- 7 ns
    assert r'delayed(2 ns) = (4, "00") report "record delayed whole";
    assert r'last_event = 1 ns report time'image(r'last_event);
    assert r.a'last_event = 4 ns report time'image(r.a'last_event);
    x <= 1;
    wait for 0 ns;
    x <= 1;
    wait for 0 ns;
    assert x'active and x'last_active = 0 ns and x'last_event = 0 ns report "active";
    report "PASSED";
    wait;
  end process;
end;
