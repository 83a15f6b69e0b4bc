library lib_a, lib_b;
entity tb is
end entity tb;
architecture sim of tb is
  signal x, ya, yb : integer := 0;
begin
  ua : entity lib_a.blk port map (x, ya);
  ub : entity lib_b.blk port map (x => x, y => yb);
  process
  begin
    x <= 3;
    wait for 1 ns;
    report lib_a.defs.NAME & "=" & integer'image(ya) & " " & lib_b.defs.NAME & "=" & integer'image(yb)
      & " sum=" & integer'image(lib_a.defs.K + lib_b.defs.K);
    wait;
  end process;
end architecture sim;
