-- Waits that combine a sensitivity list, a condition and a timeout: the timeout wins, the condition
-- wins, a condition met in a later delta, a zero timeout, a timeout up to TIME'HIGH.
entity tb is end;
architecture a of tb is
  signal a, b : bit := '0';
  signal n : integer := 0;
begin
  drv: process begin
    wait for 5 ns; a <= '1';
    wait for 5 ns; b <= '1';
    wait for 5 ns; a <= '0';
    wait for 1 ns; n <= 1; wait for 0 ns; n <= 2; wait for 0 ns; n <= 3;
    wait;
  end process;
  w: process
    variable t0 : time;
  begin
    t0 := now;
    wait on a until b = '1' for 7 ns;
    report "w1 " & time'image(now) & " a=" & bit'image(a) & " b=" & bit'image(b);
    wait on a until b = '1' for 20 ns;
    report "w2 " & time'image(now) & " a=" & bit'image(a);
    wait until n = 3 for 100 ns;
    report "w3 " & time'image(now) & " n=" & integer'image(n);
    wait on n for 0 ns;
    report "w4 " & time'image(now) & " n=" & integer'image(n);
    wait until n = 4 for 3 ns;
    report "w5 " & time'image(now) & " n=" & integer'image(n);
    wait for 0 ns;
    report "w6 " & time'image(now);
    wait until a = '1' for time'high - now;
    report "w7 never " & time'image(now);
    wait;
  end process;
  c: process
  begin
    wait on n;
    report "c n=" & integer'image(n) & " " & time'image(now) & " ev=" & boolean'image(n'event);
    if n = 3 then wait; end if;
  end process;
end;
