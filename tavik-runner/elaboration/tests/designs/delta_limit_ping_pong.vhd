-- Two processes that answer each other without delay, after a test bench that spends many delta cycles at
-- each of several times: the limit counts the delta cycles of one time only.
entity tb is
end entity;

architecture sim of tb is
  signal x, y : integer := 0;
  signal go : boolean := false;
begin
  process
  begin
    for step in 1 to 3 loop
      for i in 1 to 40000 loop
        wait for 0 ns;
      end loop;
      report "step " & integer'image(step) & " done";
      wait for 1 ns;
    end loop;
    go <= true;
    wait;
  end process;

  ping : process (go, y)
  begin
    if go then
      x <= y + 1;
    end if;
  end process;

  pong : process (x)
  begin
    y <= x;
  end process;
end architecture;
