entity tb is
end entity tb;

architecture sim of tb is
  signal count : natural := 0;
begin
  counter : process
  begin
    for i in 1 to 10 loop
      wait for 10 ns;
      count <= i;
    end loop;
    wait;
  end process;

  monitor : process (count)
  begin
    if count > 0 then
      report "count " & integer'image(count);
    end if;
    assert count < 3 report "count too high: " & integer'image(count) severity failure;
  end process;

  late : process
  begin
    wait for 100 ns;
    report "not reached";
    wait;
  end process;
end architecture sim;
