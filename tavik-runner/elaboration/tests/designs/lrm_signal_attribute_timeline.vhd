entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal b : bit := '0';
  signal v : bit_vector(1 to 3) := "000";
  signal quiet_one : character := 'x';
  signal tr_count, ev_count : natural := 0;
begin
  stim : process
  begin
    wait for 10 ns;
    s <= 1;              -- event at 10 ns
    wait for 5 ns;
    s <= 1;              -- transaction without event at 15 ns
    wait for 5 ns;
    s <= 2;              -- event at 20 ns
    b <= '1';
    v(2) <= '1';
    wait for 10 ns;
    v(2) <= '1';         -- transaction only at 30 ns
    wait;
  end process;

  count_tr : process (s'transaction)
  begin
    tr_count <= tr_count + 1;
  end process;

  count_ev : process (s)
  begin
    ev_count <= ev_count + 1;
  end process;

  check : process
  begin
    wait on s'transaction;
    wait for 0 ns;
    assert now = 10 ns;
    wait on s'transaction;
    assert now = 15 ns and s'active and not s'event report "transaction at 15 ns";
    assert s'last_event = 5 ns and s'last_active = 0 ns;
    assert s'last_value = 0 report "last value is the value before the last event";
    assert not s'stable(0 ns) = false report "stable(0) tracks events only";
    assert not s'quiet report "quiet false in the cycle of a transaction";
    wait until s = 2;
    assert now = 20 ns and s'event and s'last_value = 1;
    assert b'event and b'last_value = '0' and v'event and v'last_value = "000";
    assert s'delayed(3 ns) = 1;
    wait for 3 ns;
    assert s'delayed(3 ns) = 2 and s'delayed = 2;
    assert s'stable(2 ns) and not s'stable(4 ns);
    assert s'quiet(2 ns) and not s'quiet(4 ns);
    assert s'last_event = 3 ns and b'last_event = 3 ns;
    wait on v'transaction;
    assert now = 30 ns and v'active and not v'event and v'last_active = 0 ns;
    assert v'last_event = 10 ns and v'last_value = "000";
    report "at " & time'image(now) & " s'last_event=" & time'image(s'last_event) & " tr=" & integer'image(tr_count) & " ev=" & integer'image(ev_count);
    wait for 1 ns;
    assert tr_count = 4 and ev_count = 3 report "tr " & integer'image(tr_count) & " ev " & integer'image(ev_count);
    assert tr_count'last_value = 3;
    -- a signal without any transaction
    assert quiet_one'last_event = time'high and quiet_one'last_active = time'high;
    assert quiet_one'last_value = 'x' and quiet_one'stable and quiet_one'quiet(100 ns);
    report "done";
    wait;
  end process;
end architecture sim;
