entity tb is
end entity tb;

architecture sim of tb is
  signal src : bit := '0';
  signal inert, trans, rej, multi, pre, tpre : bit := '0';
  signal n : integer := 0;
  signal ni : integer := 0;
begin
  inert <= src after 5 ns;
  trans <= transport src after 5 ns;
  rej <= reject 2 ns inertial src after 5 ns;

  stim : process
  begin
    wait for 10 ns;
    src <= '1';            -- 10 ns
    wait for 3 ns;
    src <= '0';            -- 13 ns: 3 ns pulse, filtered by inert, passes rej
    wait for 10 ns;
    src <= '1';            -- 23 ns
    wait for 1 ns;
    src <= '0';            -- 24 ns: 1 ns pulse, filtered by inert and rej
    wait for 10 ns;
    src <= '1';            -- 34 ns
    wait for 6 ns;
    src <= '0';            -- 40 ns: 6 ns pulse passes all
    wait for 20 ns;
    -- waveform of several elements
    multi <= '1' after 1 ns, '0' after 2 ns, '1' after 4 ns, '0' after 8 ns;
    wait for 3 ns;
    -- preemption: inertial removes all later transactions
    multi <= '1' after 2 ns;
    wait for 10 ns;
    -- transport preemption: removes only later-or-equal ones
    n <= transport 1 after 1 ns, 2 after 3 ns, 3 after 5 ns, 4 after 7 ns;
    wait for 2 ns;
    n <= transport 10 after 2 ns;
    wait for 10 ns;
    -- inertial with values equal to the new one kept in the pulse window
    ni <= 1 after 1 ns, 5 after 3 ns, 5 after 5 ns, 7 after 6 ns;
    wait for 2 ns;
    ni <= reject 4 ns inertial 5 after 5 ns;
    wait for 10 ns;
    wait;
  end process;

  mon_inert : process (inert)
  begin
    report "inert " & bit'image(inert);
  end process;
  mon_trans : process (trans)
  begin
    report "trans " & bit'image(trans);
  end process;
  mon_rej : process (rej)
  begin
    report "rej " & bit'image(rej);
  end process;
  mon_multi : process (multi)
  begin
    report "multi " & bit'image(multi);
  end process;
  mon_n : process (n)
  begin
    report "n " & integer'image(n);
  end process;
  mon_ni : process (ni)
  begin
    report "ni " & integer'image(ni);
  end process;
end architecture sim;
