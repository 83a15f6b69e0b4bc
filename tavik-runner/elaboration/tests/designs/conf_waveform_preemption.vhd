entity tb is
end entity tb;

architecture sim of tb is
  signal tr, ie, rj : integer := 0;
begin
  process
  begin
    tr <= transport 1 after 5 ns, 2 after 10 ns, 3 after 15 ns;
    ie <= 1 after 5 ns, 2 after 10 ns, 3 after 15 ns;
    rj <= 1 after 5 ns, 1 after 10 ns, 2 after 12 ns, 1 after 20 ns;
    wait for 2 ns;
    tr <= transport 9 after 9 ns;
    ie <= 9 after 9 ns;
    rj <= reject 12 ns inertial 1 after 19 ns;
    wait;
  end process;
  process (tr, ie, rj)
  begin
    report "t " & time'image(now) & " tr " & integer'image(tr) & " ie " & integer'image(ie) & " rj "
      & integer'image(rj);
  end process;
end architecture sim;
