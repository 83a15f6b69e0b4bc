-- wait until with no signal in its condition waits for ever; timeouts that end a wait until, one of
-- 0 ns resumes in the next delta.
entity tb is
end entity;

architecture bench of tb is
  signal s : integer := 0;
begin
  s <= 1 after 2 ns, 2 after 4 ns, 3 after 6 ns;

  no_signals : process
  begin
    wait until now > 5 ns;
    report "never: no signal in the condition";
    wait;
  end process;

  false_until : process
  begin
    wait on s until false for 3 ns;
    report "timed out at " & time'image(now) & " s " & integer'image(s);
    wait until s = 3 for 1 ns;
    report "second at " & time'image(now) & " s " & integer'image(s);
    wait until s = 3 for 10 ns;
    report "third at " & time'image(now) & " s " & integer'image(s);
    wait for 0 ns;
    wait until s'event for 0 ns;
    report "zero timeout at " & time'image(now);
    wait;
  end process;
end architecture;
