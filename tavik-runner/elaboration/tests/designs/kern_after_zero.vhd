-- `after 0 ns` schedules for the next delta, like no delay; a later assignment in the same process
-- replaces it, and an inertial 0 ns assignment rejects nothing already applied.
entity tb is
end entity;

architecture bench of tb is
  signal plain : integer := 0;
  signal zero : integer := 0;
  signal replaced : integer := 0;
begin
  stimulus : process
  begin
    plain <= 1;
    zero <= 1 after 0 ns;
    replaced <= 5 after 0 ns;
    replaced <= 6;
    wait for 0 ns;
    report "one delta: plain " & integer'image(plain) & " zero " & integer'image(zero) & " replaced "
      & integer'image(replaced);
    zero <= transport 2 after 0 ns, 3 after 1 ns;
    plain <= 2, 3 after 1 ns;
    wait for 0 ns;
    report "two deltas: plain " & integer'image(plain) & " zero " & integer'image(zero);
    wait for 1 ns;
    report "1 ns: plain " & integer'image(plain) & " zero " & integer'image(zero) & " at " & time'image(now);
    wait;
  end process;

  watch : process (plain, zero, replaced)
  begin
    report "watch plain " & integer'image(plain) & " zero " & integer'image(zero) & " replaced "
      & integer'image(replaced);
  end process;
end architecture;
