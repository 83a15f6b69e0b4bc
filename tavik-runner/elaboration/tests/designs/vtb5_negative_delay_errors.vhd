-- A delay computed by the bench from a measured latency goes negative: the assignment with that
-- delay is an error that stops the run with a message naming it, after the earlier well-formed
-- assignments took effect.
entity tb is
end entity;

architecture bench of tb is
  signal s : natural := 0;
begin
  process
    variable latency : time := 3 ns;
  begin
    for i in 1 to 3 loop
      s <= i after latency;
      wait for 5 ns;
      report "s " & integer'image(s) & " with delay " & time'image(latency);
      latency := latency - 2 ns;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
