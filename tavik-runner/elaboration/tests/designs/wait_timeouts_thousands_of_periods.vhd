-- Thousands of processes whose timeouts and transactions lie far apart in time: each wakes at its own
-- period and drives its own element later still; every wake and every transaction must come at its time.
entity tb is
end entity tb;

architecture bench of tb is
  constant N : positive := 3000;
  signal level : bit_vector(1 to N);
  signal wakes : integer_vector(1 to N) := (others => 0);
begin
  timers : for i in 1 to N generate
    process is
      variable count : natural := 0;
    begin
      level(i) <= '1' after (N + i) * 1 ns;
      for k in 1 to 4 loop
        wait for i * 1 ns;
        count := count + 1;
        assert now = k * i * 1 ns report "timer " & integer'image(i) & " woke at " & time'image(now);
      end loop;
      wakes(i) <= count;
      wait;
    end process;
  end generate;

  -- The element driven latest flips last; the checker counts how many flipped before it.
  watch : process is
    variable total : natural := 0;
    variable high : natural := 0;
  begin
    wait for (N + N / 2) * 1 ns;
    for i in 1 to N loop
      if level(i) = '1' then
        high := high + 1;
      end if;
    end loop;
    report "high at " & time'image(now) & ": " & integer'image(high);
    wait on level(N);
    for i in 1 to N loop
      total := total + wakes(i);
    end loop;
    report "last element high at " & time'image(now) & ", wakes " & integer'image(total);
    wait for 4 * N * 1 ns;
    total := 0;
    for i in 1 to N loop
      total := total + wakes(i);
    end loop;
    report "all timers done at " & time'image(now) & ", wakes " & integer'image(total);
    wait;
  end process;
end architecture bench;
