entity tb is
end entity tb;

architecture sim of tb is
  signal phase : natural := 0;
begin
  process
  begin
    report "default severity is note";
    report "a warning" severity warning;
    assert false report "assertion at note" severity note;
    assert false report "assertion at warning" severity warning;
    assert false report "assertion at error" severity error;
    assert false;
    assert true report "never shown" severity failure;
    report "an error report" severity error;
    phase <= 1;
    wait for 1 ns;
    report "still running at " & time'image(now);
    wait;
  end process;

  process (phase)
    variable level : severity_level := warning;
  begin
    if phase = 1 then
      assert false report "computed severity " & severity_level'image(level) severity level;
      level := severity_level'succ(level);
      assert false report "next severity " & severity_level'image(level) severity level;
    end if;
  end process;
end architecture sim;
