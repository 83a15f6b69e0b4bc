-- Processes whose waits carry timeouts and signal lists of their own, in loops and branches: each wait
-- resumes where it stopped, wakes on the first of its signals or its timeout, and names implicit,
-- repeated, many or composite signals.
entity tb is
end entity;

architecture waits of tb is
  type pair_t is record
    a, b : integer;
  end record;
  type int_vector is array (natural range <>) of integer;
  signal clk : bit := '0';
  signal ticks : natural := 0;
  signal s1, s2, s3 : integer := 0;
  signal lanes : int_vector(0 to 3) := (others => 0);
  signal many : int_vector(0 to 9) := (others => 0);
  signal pair : pair_t := (0, 0);
  signal done : boolean := false;
begin
  -- a clock that starts over at each activation
  clock : process
  begin
    clk <= not clk;
    wait for 5 ns;
    if done then
      wait;
    end if;
  end process;

  counter : process (clk)
  begin
    if clk'event and clk = '1' then
      ticks <= ticks + 1;
    end if;
  end process;

  stimulus : process
  begin
    for i in 1 to 6 loop
      case i mod 3 is
        when 0 => s1 <= i;
        when 1 => s2 <= i;
        when others => s3 <= i;
      end case;
      wait for 7 ns;
      lanes(i mod 4) <= i * 10;
      wait for 0 ns;
      many(i + 2) <= i;
      wait for 4 ns;
    end loop;
    pair.b <= 5;
    wait for 3 ns;
    done <= true;
    wait;
  end process;

  watcher : process
    variable woke : natural := 0;
    variable lane : natural := 0;
  begin
    while not done loop
      -- a repeated signal and a timeout
      wait on s1, s2, s1 for 9 ns;
      woke := woke + 1;
      if s1'event or s2'event then
        report "watcher: s1/s2 " & integer'image(s1) & "/" & integer'image(s2) & " at " & time'image(now);
      else
        report "watcher: timed out at " & time'image(now);
      end if;
      -- implicit signals
      lane := (lane + 1) mod 4;
      wait on s3'delayed(2 ns), s2'transaction, lanes(3) for 6 ns;
      report "watcher: lane " & integer'image(lane) & " = " & integer'image(lanes(lane)) & " at " & time'image(now);
    end loop;
    report "watcher woke " & integer'image(woke) & " times";
    wait;
  end process;

  wide : process
  begin
    -- ten signals of their own, and a composite one
    wait on many(0), many(1), many(2), many(3), many(4), many(5), many(6), many(7), many(8), many(9) for 50 ns;
    report "wide: many at " & time'image(now);
    wait on pair for 100 ns;
    report "wide: pair.b = " & integer'image(pair.b) & " at " & time'image(now);
    wait on s1'transaction, s2'delayed(1 ns), s1'transaction for 10 ns;
    report "wide: s1 active " & boolean'image(s1'active) & ", s2 " & integer'image(s2) & " at " & time'image(now);
    wait until done for 1 sec;
    report "wide: done " & boolean'image(done) & " at " & time'image(now) & ", ticks " & integer'image(ticks);
    wait;
  end process;

  nine : process
    variable woke : natural := 0;
  begin
    -- nine signals of its own
    wait on many(0)'transaction, many(1)'transaction, many(2)'transaction, many(3)'transaction,
            many(4)'transaction, many(5)'transaction, many(6)'transaction, many(7)'transaction,
            many(8)'transaction for 20 ns;
    woke := woke + 1;
    report "nine: woke " & integer'image(woke) & " at " & time'image(now);
    if woke = 3 then
      wait;
    end if;
  end process;
end architecture;
