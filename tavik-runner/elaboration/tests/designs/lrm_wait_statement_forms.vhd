entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal a, b : integer := 0;
  signal go : boolean := false;
begin
  clk <= not clk after 5 ns when now < 100 ns;

  stim : process
  begin
    wait for 12 ns;
    a <= 1;
    wait for 10 ns;
    b <= 1;
    wait for 10 ns;
    go <= true;
    wait for 1 ns;
    a <= 2;
    wait;
  end process;

  waiter : process
    variable t0 : time;
    variable n : natural := 0;
  begin
    -- wait on: first event of either signal
    wait on a, b;
    assert now = 12 ns report "wait on a, b";
    -- wait until with implicit sensitivity on b only
    wait until b = 1;
    assert now = 22 ns;
    -- wait on with an explicit condition: only a's events are seen
    wait on a until go;
    assert now = 33 ns and a = 2 report "wait on until " & time'image(now);
    -- timeout expires first
    t0 := now;
    wait until a = 7 for 4 ns;
    assert now = t0 + 4 ns and a = 2 report "timeout";
    -- the condition is tested only on events: already true does not return at once
    wait until go for 3 ns;
    assert now = t0 + 7 ns report "until already true still waits";
    -- wait for 0 ns: one delta
    wait for 0 ns;
    assert now = t0 + 7 ns;
    -- rising edges by wait until on a clock
    for i in 1 to 3 loop
      wait until clk = '1';
      n := n + 1;
    end loop;
    assert now = 65 ns report "three rising edges " & time'image(now);
    -- wait on an attribute
    wait on clk'transaction;
    assert now = 70 ns;
    -- wait until a rising edge with a for clause that is longer
    wait until rising_edge(clk) for 100 ns;
    assert now = 75 ns;
    report "waiter at " & time'image(now) & " n=" & integer'image(n);
    -- a wait for with a run-time computed time
    wait for (a + 1) * 1 ns;
    assert now = 78 ns;
    report "done";
    wait;
  end process;
end architecture sim;
