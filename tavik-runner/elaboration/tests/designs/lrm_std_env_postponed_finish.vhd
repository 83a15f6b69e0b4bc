use std.env.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : natural := 0;
  signal last_seen : natural := 0;
begin
  -- a postponed process sees only the last delta of a time step
  monitor : postponed process (a, b)
  begin
    if now > 0 ns then
      report "postponed sees a=" & integer'image(a) & " b=" & integer'image(b) & " at " & time'image(now);
    end if;
  end process;

  chain : process (a)
  begin
    b <= a * 2;
  end process;

  stim : process
  begin
    assert resolution_limit = 1 fs report "resolution " & time'image(resolution_limit);
    wait for 3 ns;
    a <= 1;
    wait for 0 ns;
    a <= 2;
    wait for 2 ns;
    a <= 3;
    wait for 1 ns;
    report "finishing at " & time'image(now);
    finish;
    report "not reached";
    wait;
  end process;

  never_ending : process
  begin
    wait for 1 ns;
    last_seen <= last_seen + 1;
    if last_seen > 100 then
      report "ran past the finish" severity failure;
    end if;
  end process;
end architecture sim;
