-- A process waiting on a signal with a timeout resumes once when the event and the timeout fall in the
-- same time step; `now` and 'event tell which came.
entity tb is
end entity;

architecture bench of tb is
  signal s : bit := '0';
begin
  s <= '1' after 10 ns, '0' after 30 ns;

  waiter : process
  begin
    for n in 1 to 4 loop
      wait on s for 10 ns;
      report "resumed at " & time'image(now) & " event " & boolean'image(s'event) & " s " & bit'image(s);
    end loop;
    wait until s = '1' for 5 ns;
    report "until timed out at " & time'image(now);
    wait;
  end process;
end architecture;
