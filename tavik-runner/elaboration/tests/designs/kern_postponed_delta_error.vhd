-- A postponed process that assigns with no delay would start a delta cycle after the last one of its
-- time step: that is an error of the run.
entity tb is
end entity;

architecture bench of tb is
  signal go : bit := '0';
begin
  late : postponed process
  begin
    wait for 4 ns;
    report "postponed at " & time'image(now);
    go <= '1';
    wait;
  end process;

  watch : process (go)
  begin
    report "go " & bit'image(go) & " at " & time'image(now);
  end process;
end architecture;
