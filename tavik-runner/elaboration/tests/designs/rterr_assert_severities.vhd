entity tb is
end entity tb;

architecture sim of tb is
  signal level : integer := 0;
begin
  process
  begin
    assert level > 0;
    assert level > 0 severity note;
    assert level > 0 severity warning;
    assert level > 0 severity error;
    assert level > 0 report "level is " & integer'image(level) severity note;
    assert level > 0 report "level still " & integer'image(level) severity warning;
    assert level > 0 report "level is not positive";
    assert level = 0 report "not shown" severity failure;
    report "a plain report";
    report "a warning report" severity warning;
    report "an error report" severity error;
    wait for 3 ns;
    assert level > 0 report "level stuck at " & integer'image(level) severity failure;
    report "not reached";
    wait;
  end process;
end architecture sim;
