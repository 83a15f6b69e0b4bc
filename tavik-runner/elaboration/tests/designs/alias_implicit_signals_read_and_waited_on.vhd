entity tb is
end entity;

architecture sim of tb is
  signal s : bit := '0';
  signal n : integer := 0;
  alias sd is s'delayed(2 ns);
  alias st is s'stable(3 ns);
  alias sq is s'quiet(1 ns);
  alias sr is s'transaction;
  alias nd : integer is n'delayed(1 ns);
  signal stable_copy : boolean;
  signal delayed_copy : bit;
begin
  stimulus : process
  begin
    wait for 5 ns;
    s <= '1';
    n <= 7;
    wait for 5 ns;
    s <= '1';
    wait for 5 ns;
    s <= '0';
    n <= 9;
    wait;
  end process;

  -- Sensitive to the delayed signal through its alias.
  follow : process (sd)
  begin
    report "sd=" & bit'image(sd) & " s=" & bit'image(s);
  end process;

  -- Waits on the stable and quiet signals and reads them.
  watch : process
  begin
    for i in 1 to 4 loop
      wait on st, sq;
      report "st=" & boolean'image(st) & " sq=" & boolean'image(sq) & " st'event=" & boolean'image(st'event);
    end loop;
    wait;
  end process;

  -- Each transaction of s toggles s'transaction.
  transactions : process
  begin
    for i in 1 to 3 loop
      wait until sr'event;
      report "transaction on s at " & time'image(now);
    end loop;
    wait;
  end process;

  -- Concurrent statements read the aliases.
  stable_copy <= st;
  delayed_copy <= sd;
  assert nd = 0 or nd = 7 or nd = 9 report "nd out of range" severity failure;

  copies : process (stable_copy, delayed_copy)
  begin
    report "stable_copy=" & boolean'image(stable_copy) & " delayed_copy=" & bit'image(delayed_copy);
  end process;

  late : process
  begin
    wait until nd = 9;
    report "nd reached 9 at " & time'image(now);
    wait;
  end process;
end architecture;
