entity tb is
end entity;

architecture sim of tb is
  signal s : integer := 0;
  signal v : bit_vector(1 to 3) := "000";
  signal count : natural := 0;
begin
  -- Every assignment makes s active, whether or not its value changes.
  stimulus : process
  begin
    wait for 1 ns;
    s <= 1;
    wait for 1 ns;
    s <= 1;
    wait for 1 ns;
    s <= 1;
    s <= 2 after 2 ns;
    wait for 5 ns;
    v(2) <= '0';
    wait for 1 ns;
    v <= "101";
    wait;
  end process;

  toggles : process
  begin
    wait on s'transaction;
    report "s is active: s = " & integer'image(s) & ", s'event = " & boolean'image(s'event)
           & ", s'transaction'event = " & boolean'image(s'transaction'event);
    count <= count + 1;
  end process;

  vector : process (v'transaction)
  begin
    if now > 0 ns then
      report "v is active: v = " & to_string(v) & ", v'event = " & boolean'image(v'event)
             & ", v(2)'active = " & boolean'image(v(2)'active);
    end if;
  end process;

  finish : process
  begin
    wait for 20 ns;
    report "s had " & integer'image(count) & " transactions, the last "
           & time'image(s'transaction'last_event) & " ago";
    assert s'transaction /= s'transaction'last_value report "s'transaction does not toggle" severity failure;
    wait;
  end process;
end architecture;
