entity tb is
end entity tb;

architecture sim of tb is
  type pkt is record
    valid : bit;
    data : bit_vector(3 downto 0);
    count : natural;
  end record;
  signal p : pkt := ('0', "0000", 0);
  signal v : bit_vector(1 to 4) := "0000";
  signal record_events, field_events : natural := 0;
begin
  on_record : process (p)
  begin
    if now > 0 ns then
      record_events <= record_events + 1;
    end if;
  end process;

  on_field : process (p.data)
  begin
    if now > 0 ns then
      field_events <= field_events + 1;
    end if;
  end process;

  stim : process
  begin
    wait for 5 ns;
    p.valid <= '1';
    wait for 5 ns;
    p.data <= "1010";
    v(2) <= '1';
    wait for 5 ns;
    p <= ('1', "1010", 3);
    wait for 5 ns;
    wait;
  end process;

  check : process
  begin
    wait for 6 ns;
    assert p'event = false and p'last_event = 1 ns and p.valid'last_event = 1 ns and p.data'last_event = time'high;
    assert not p'stable(2 ns) and p.data'stable(2 ns) and p'stable(0.5 ns);
    assert p'delayed(2 ns).valid = '0' and p'delayed(0.5 ns).valid = '1';
    wait for 5 ns;
    assert p.data'last_event = 1 ns and v'last_event = 1 ns and v(1)'last_event = time'high;
    assert p'delayed(1 ns + 500 ps) = ('1', "0000", 0) report "whole delayed record";
    assert v'delayed(2 ns) = "0000" and v'stable(500 ps) and not v'stable(2 ns);
    wait for 5 ns;
    assert p'last_event = 1 ns and p.count'last_event = 1 ns and p.data'last_event = 6 ns;
    assert p'quiet(500 ps) and not p'quiet(2 ns) and not p.data'quiet(2 ns) and p.data'stable(2 ns);
    wait for 5 ns;
    assert record_events = 3 and field_events = 1 report "events " & integer'image(record_events) & " " & integer'image(field_events);
    report "records " & integer'image(record_events) & " " & integer'image(field_events) & " " & time'image(p.valid'last_event) & " " & to_string(v'delayed(10 ns));
    report "done";
    wait;
  end process;
end architecture sim;
