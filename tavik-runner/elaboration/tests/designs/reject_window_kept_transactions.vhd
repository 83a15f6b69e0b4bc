entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
begin
  stim : process
  begin
    s <= transport 1 after 1 ns, 2 after 2 ns, 3 after 3 ns, 3 after 4 ns, 5 after 5 ns, 3 after 6 ns, 7 after 7 ns;
    wait for 0 ns;
    -- keeps: the transactions of value 3 just before the new one inside the window (4 ns to 7 ns)
    s <= reject 4 ns inertial 3 after 8 ns, 9 after 10 ns;
    wait for 20 ns;
    s <= transport 1 after 1 ns, 1 after 2 ns, 2 after 3 ns;
    wait for 0 ns;
    s <= reject 0 ns inertial 1 after 4 ns;
    wait for 20 ns;
    s <= 4 after 2 ns;
    wait for 1 ns;
    s <= transport 4 after 3 ns;
    wait for 1 ns;
    s <= reject 1 ns inertial 4 after 3 ns;
    wait;
  end process;

  mon : process (s'transaction)
  begin
    report "s=" & integer'image(s) & " event=" & boolean'image(s'event);
  end process;
end architecture sim;
