-- The classic bench races: data driven on the same clock edge the DUT samples on (through a signal,
-- so one delta later: the DUT sees the old value), a clock delayed by a concurrent assignment (a delta
-- behind, so a flop on it sees the new data), variables shared within one process, and 'delayed(0 ns),
-- with the delta counts of each edge visible in the report order.
entity tb is
end entity;

architecture bench of tb is
  signal clk, clk_late : bit := '0';
  signal d, q_same, q_late, d_delayed_view : natural := 0;
  signal order : natural := 0;
begin
  clk <= not clk after 5 ns when now < 40 ns;
  clk_late <= clk;

  flop_same : process(clk)
  begin
    if clk = '1' then
      q_same <= d;
    end if;
  end process;

  flop_late : process(clk_late)
  begin
    if clk_late = '1' then
      q_late <= d;
    end if;
  end process;

  stimulus : process(clk)
  begin
    if clk = '1' then
      d <= d + 1;
    end if;
  end process;

  d_delayed_view <= d'delayed(0 ns);

  check : process(clk)
  begin
    if clk = '0' and clk'event then
      report "falling: d " & integer'image(d) & " q_same " & integer'image(q_same) & " q_late " &
        integer'image(q_late) & " delayed " & integer'image(d_delayed_view);
    end if;
  end process;

  deltas : process
  begin
    wait until clk = '1';
    report "edge seen: d " & integer'image(d) & " clk_late " & bit'image(clk_late);
    wait for 0 ns;
    report "one delta on: d " & integer'image(d) & " clk_late " & bit'image(clk_late) & " q_same " &
      integer'image(q_same);
    wait for 0 ns;
    report "two deltas on: d " & integer'image(d) & " q_same " & integer'image(q_same) & " q_late " &
      integer'image(q_late) & " delayed " & integer'image(d_delayed_view);
    wait;
  end process;
end architecture;
