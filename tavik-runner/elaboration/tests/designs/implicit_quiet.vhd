entity tb is
end entity;

architecture sim of tb is
  signal req : bit := '0';
  signal line : bit_vector(0 to 1) := "00";
begin
  -- Transactions that keep the value make req active without an event.
  stimulus : process
  begin
    wait for 2 ns;
    req <= '0';
    wait for 5 ns;
    req <= '1';
    wait for 5 ns;
    line(1) <= '0';
    wait;
  end process;

  idle : process
  begin
    wait until not req'quiet(3 ns);
    report "req is busy: req'stable(3 ns) = " & boolean'image(req'stable(3 ns)) & ", req'event = "
           & boolean'image(req'event);
    wait until req'quiet(3 ns);
    report "req is quiet again";
    wait until not req'quiet(3 ns);
    report "req is busy again: req'stable(3 ns) = " & boolean'image(req'stable(3 ns));
    wait on req'quiet(3 ns);
    report "req is quiet at last";
    wait;
  end process;

  -- Without a parameter, quiet in any cycle in which the prefix is not active.
  line_check : process
  begin
    wait on line'quiet;
    report "line'quiet = " & boolean'image(line'quiet) & ", line'stable = " & boolean'image(line'stable);
    wait on line'quiet;
    report "line'quiet = " & boolean'image(line'quiet) & " a delta later";
    wait;
  end process;
end architecture;
