entity tb is
end entity tb;

architecture sim of tb is
  signal src : bit := '0';
  signal tr, ine, rej, multi : bit := '0';
  signal tr_n, ine_n, rej_n : natural := 0;
begin
  tr <= transport src after 3 ns;
  ine <= src after 3 ns;
  rej <= reject 1 ns inertial src after 3 ns;
  process
  begin
    src <= '1' after 1 ns, '0' after 2 ns, '1' after 4 ns, '0' after 6 ns, '1' after 10 ns, '0' after 11500 ps;
    multi <= '1' after 1 ns, '0' after 3 ns, '1' after 5 ns;
    wait for 2 ns;
    multi <= transport '0' after 2 ns;
    wait;
  end process;
  process (tr)
  begin
    tr_n <= tr_n + 1;
  end process;
  process (ine)
  begin
    ine_n <= ine_n + 1;
  end process;
  process (rej)
  begin
    rej_n <= rej_n + 1;
    report "rej " & bit'image(rej) & " at " & time'image(now);
  end process;
  process (multi)
  begin
    report "multi " & bit'image(multi) & " at " & time'image(now);
  end process;
  process
  begin
    wait for 20 ns;
    report "events transport " & integer'image(tr_n) & " inertial " & integer'image(ine_n) & " reject "
      & integer'image(rej_n);
    wait;
  end process;
end architecture sim;
