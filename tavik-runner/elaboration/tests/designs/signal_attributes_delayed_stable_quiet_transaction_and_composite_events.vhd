entity tb is end;
architecture a of tb is
  type rec is record a : integer; b : bit; end record;
  signal s : bit := '0';
  signal r : rec := (0, '0');
  signal v : bit_vector(0 to 3) := "0000";
  signal cnt : integer := 0;
begin
  s <= '1' after 10 ns, '0' after 20 ns;
  r.b <= '1' after 5 ns;
  v(2) <= '1' after 7 ns;
  process
  begin
    wait for 1 ns;
    assert s'delayed(5 ns) = '0';
    wait for 13 ns;   -- 14 ns
    assert s = '1' and s'delayed(5 ns) = '0' report "delayed at 14";
    wait for 2 ns;    -- 16 ns
    assert s'delayed(5 ns) = '1' report "delayed at 16";
    assert s'stable(5 ns) report "stable 5";
    assert not s'stable(7 ns) report "not stable 7";
    assert s'last_value = '0';
    assert s'last_event = 6 ns report time'image(s'last_event);
    wait;
  end process;
  process
  begin
    wait on r;
    assert now = 5 ns and r'event and r.b'event and not r.a'event report "record event";
    wait on v;
    assert now = 7 ns and v'event and v(2)'event and not v(1)'event report "vector event";
    assert v'last_value = "0000";
    wait;
  end process;
  process (s'transaction)
  begin
    cnt <= cnt + 1;
  end process;
  process
  begin
    wait for 1 ns;
    assert s'quiet report "quiet at 1";
    wait until s'quiet = false;
    assert now = 10 ns report "quiet false at " & time'image(now);
    wait for 30 ns;
    assert cnt = 3 report "transactions " & integer'image(cnt);
    report "PASSED";
    wait;
  end process;
end;
