-- Processes that wait with timeouts run in the same lists as processes on their static sensitivity: a
-- timeout or a signal list of one wait never carries over to another wait, of the same process or of the
-- next one run.
entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal ticks : integer := 0;
  signal edges : integer := 0;
  signal mixed : integer := 0;
  signal other : bit := '0';
begin
  clock : process
  begin
    wait for 10 ns;
    clk <= not clk;
    if now >= 200 ns then
      wait;
    end if;
  end process;

  timed : process
  begin
    wait for 3 ns;
    ticks <= ticks + 1;
    if ticks = 60 then
      wait;
    end if;
  end process;

  counter : process (clk)
  begin
    edges <= edges + 1;
  end process;

  alternate : process
  begin
    wait on clk for 25 ns;
    mixed <= mixed + 1;
    wait on clk;
    mixed <= mixed + 100;
    wait on other for 4 ns;
    mixed <= mixed + 10000;
  end process;

  check : process
  begin
    wait for 300 ns;
    report "ticks=" & integer'image(ticks) & " edges=" & integer'image(edges) & " mixed=" &
      integer'image(mixed);
    wait;
  end process;
end architecture;
