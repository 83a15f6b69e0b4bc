-- Wait statements of every shape with timeouts, checked against the
-- times they resume at, and the signal attributes a checker reads
-- after each resumption.
entity tb is
end entity;

architecture bench of tb is
  signal req, ack : bit := '0';
  signal level : integer := 0;
  signal tick : boolean := false;
  signal errors : natural := 0;
begin
  stim : process
  begin
    wait for 10 ns;
    req <= '1';
    wait for 7 ns;
    ack <= '1';
    wait for 3 ns;
    level <= 5;
    wait for 5 ns;
    level <= 5;                         -- active without event
    wait for 5 ns;
    req <= '0', '1' after 2 ns, '0' after 4 ns;
    wait for 10 ns;
    level <= 9;
    tick <= not tick;
    wait;
  end process;

  check : process
    variable t0 : time;
    variable n : natural := 0;
    procedure expect(cond : boolean; what : string) is
    begin
      if not cond then
        n := n + 1;
        report "failed: " & what & " at " & time'image(now) severity error;
      end if;
    end procedure;
  begin
    wait on req;
    expect(now = 10 ns and req'event, "wait on req");
    t0 := now;
    wait until ack = '1' for 100 ns;
    expect(now = 17 ns and ack = '1', "until ack");
    expect(req'last_event = 7 ns and req'stable(5 ns) and not ack'stable, "last_event/stable at 17");
    wait on level for 1 ns;
    expect(now = 18 ns and not level'event, "timeout of wait on level");
    wait on level;
    expect(now = 20 ns and level = 5 and level'last_value = 0, "level 5");
    wait on level'transaction for 20 ns;
    expect(now = 25 ns and level'active and not level'event, "transaction without event");
    expect(level'last_event = 5 ns and level'last_active = 0 ns, "last_active");
    wait until req = '1' for 4 ns;
    expect(now = 29 ns and req = '1', "until timeout keeps req high");
    wait until req = '0';
    expect(now = 30 ns, "req falls");
    wait until req = '1' and req'delayed(1 ns) = '0';
    expect(now = 32 ns, "pulse seen through delayed");
    wait until req = '0' for 1 ns;
    expect(now = 33 ns and req = '1', "until timeout before fall");
    wait until req = '0';
    expect(now = 34 ns and req'last_value = '1', "second fall");
    wait on tick, level until level > 5 for 50 ns;
    expect(now = 40 ns and level = 9 and tick, "sensitivity list with condition");
    wait until level = 100 for 15 ns;
    expect(now = 55 ns, "final timeout");
    expect(req'quiet(20 ns) and level'quiet(14 ns) and not level'quiet(16 ns), "quiet");
    errors <= n;
    wait for 0 ns;
    report "wait checks done, failures " & integer'image(errors) & " at " & time'image(now);
    wait;
  end process;
end architecture;
