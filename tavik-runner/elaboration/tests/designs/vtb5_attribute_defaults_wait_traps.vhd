-- Attribute values before anything happened and the waits that trap bench writers: 'last_event,
-- 'last_value, 'last_active and 'event of a signal that never changed, a wait until on a condition
-- that reads no signal (it never wakes, so the process stays suspended for good), a wait on a signal
-- that only gets transactions of its own value, and a process woken by 'transaction instead.
entity tb is
end entity;

architecture bench of tb is
  signal idle_s : integer := 7;
  signal same : bit := '0';
  signal woke_by_event, woke_by_transaction : natural := 0;
begin
  before : process
  begin
    report "never changed: last_event " & time'image(idle_s'last_event) & " last_value " &
      integer'image(idle_s'last_value) & " last_active " & time'image(idle_s'last_active) & " event " &
      boolean'image(idle_s'event) & " active " & boolean'image(idle_s'active);
    wait for 10 ns;
    report "at 10 ns: last_event " & time'image(idle_s'last_event) & " stable " & boolean'image(idle_s'stable);
    wait;
  end process;

  trap : process
  begin
    wait for 1 ns;
    report "waiting until now >= 20 ns (reads no signal)";
    wait until now >= 20 ns;
    report "trap woke at " & time'image(now) & " (not reached)";
    wait;
  end process;

  driver : process
  begin
    for i in 1 to 4 loop
      wait for 5 ns;
      same <= '0';
    end loop;
    wait for 5 ns;
    same <= '1';
    wait;
  end process;

  on_event : process
  begin
    wait on same;
    woke_by_event <= woke_by_event + 1;
    report "event wake at " & time'image(now) & " value " & bit'image(same);
  end process;

  on_transaction : process(same'transaction)
  begin
    if now > 0 ns then
      woke_by_transaction <= woke_by_transaction + 1;
      report "transaction wake at " & time'image(now) & " last_active " & time'image(same'last_active) &
        " last_event " & time'image(same'last_event);
    end if;
  end process;

  final : process
  begin
    wait for 40 ns;
    report "event wakes " & integer'image(woke_by_event) & " transaction wakes " &
      integer'image(woke_by_transaction);
    wait;
  end process;
end architecture;
