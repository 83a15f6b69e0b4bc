entity tb is
end entity tb;

architecture sim of tb is
  signal a, b, c : integer := 0;
  signal clk : bit := '0';
begin
  -- b follows a one delta later, c follows b one delta later
  b <= a;
  c <= b + 1;

  stim : process
  begin
    report "start a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
    a <= 5;
    report "after assign a=" & integer'image(a);
    wait for 0 ns;
    report "delta1 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
    wait for 0 ns;
    report "delta2 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
    wait for 0 ns;
    report "delta3 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
    a <= 7;
    wait on c;
    report "c changed to " & integer'image(c) & " b=" & integer'image(b);
    wait until c = 8 for 1 ns;
    report "until c=8? " & integer'image(c);
    wait until a = 100 for 3 ns;
    report "timeout at now";
    clk <= '1' after 2 ns, '0' after 4 ns, '1' after 6 ns;
    wait until clk = '1';
    report "clk rose 1";
    wait until clk = '1';
    report "clk rose 2";
    wait on clk until clk = '0' for 1 ns;
    report "wait on timeout";
    wait;
  end process;

  watch : process (a, b, c)
  begin
    report "watch a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;

  starts_with_wait : process
  begin
    wait on a;
    report "swait saw a=" & integer'image(a);
    wait until now >= 5 ns;
    report "never here because now is not a signal";
  end process;
end architecture sim;
