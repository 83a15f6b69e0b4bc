-- A wait on an implicit signal with a timeout that a loop makes negative: the run ends with the error at
-- that wait, after the waits before it timed out or woke on the signal.
entity tb is
end entity;

architecture a of tb is
  signal s : integer := 0;
begin
  process
    variable d : time := 3 ns;
  begin
    for i in 1 to 5 loop
      wait on s'transaction for d;
      report "woke at " & time'image(now) & " with d = " & time'image(d);
      d := d - 1 ns;
    end loop;
    report "unreached";
    wait;
  end process;

  s <= 1 after 4 ns;
end architecture;
