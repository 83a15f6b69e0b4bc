-- A zero-delay oscillator stopped by a counter; its transactions are counted through 'transaction.
entity tb is
end entity;

architecture bench of tb is
  signal osc : bit := '0';
  signal count : natural := 0;
  signal steady : bit := '0';
begin
  oscillate : process (osc'transaction)
  begin
    if count < 8 then
      count <= count + 1;
      osc <= not osc;
    end if;
  end process;

  repeat : process
  begin
    for n in 1 to 3 loop
      steady <= steady;
      wait for 0 ns;
    end loop;
    wait;
  end process;

  watch_steady : process
    variable transactions : natural := 0;
  begin
    wait on steady'transaction;
    transactions := transactions + 1;
    report "steady transaction " & integer'image(transactions) & " event " & boolean'image(steady'event)
      & " active " & boolean'image(steady'active);
  end process;

  check : process
    variable deltas : natural := 0;
  begin
    while count < 8 loop
      wait for 0 ns;
      deltas := deltas + 1;
    end loop;
    report "count " & integer'image(count) & " osc " & bit'image(osc) & " after " & integer'image(deltas)
      & " deltas at " & time'image(now);
    wait for 1 ns;
    report "later count " & integer'image(count) & " osc " & bit'image(osc);
    wait;
  end process;
end architecture;
