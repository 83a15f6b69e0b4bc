entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal go : boolean := false;
  signal n : integer := 0;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  process
  begin
    wait for 2 ns;
    n <= 1;
    wait for 20 ns;
    go <= true;
    n <= 2;
    wait for 1 ns;
    go <= false;
    wait;
  end process;
  process
    variable t0 : time;
  begin
    wait on n;
    report "on n at " & time'image(now) & " n " & integer'image(n);
    wait until clk = '1';
    report "until clk at " & time'image(now);
    t0 := now;
    wait on clk until go for 30 ns;
    report "on clk until go: " & time'image(now) & " go " & boolean'image(go);
    wait until go for 3 ns;
    report "timeout after " & time'image(now - t0) & " go " & boolean'image(go);
    wait on n for 0 ns;
    report "for 0 ns at " & time'image(now);
    wait until n = 5 for 10 ns;
    report "until never for 10 ns: " & time'image(now);
    wait for 0 ns;
    wait on go until not go;
    report "never: " & time'image(now);
    wait;
  end process;
end architecture sim;
