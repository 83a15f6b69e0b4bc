entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
begin
  assert s < 3 report "concurrent default severity at " & time'image(now);
  assert s /= 1;
  process
    variable lvl : severity_level := warning;
  begin
    report "plain report";
    assert false report "assert default severity";
    assert false;
    report "warning by variable" severity lvl;
    lvl := severity_level'succ(lvl);
    report "next level " & severity_level'image(lvl) & " pos " & integer'image(severity_level'pos(lvl)) severity note;
    s <= 1;
    wait for 1 ns;
    s <= 5;
    wait for 1 ns;
    report "still running after errors" severity lvl;
    assert s = 0 report "last failure" severity failure;
    report "not reached";
    wait;
  end process;
end architecture sim;
