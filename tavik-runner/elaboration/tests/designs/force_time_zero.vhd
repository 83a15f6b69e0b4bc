entity tb is
end entity;
architecture sim of tb is
  signal a : integer := 1;
  signal b : integer := 1;
  signal c : integer := 1;
  signal d : integer := 0;
begin
  d <= d + 1 when d < 4;
  b <= 2;
  process
  begin
    c <= force 30;
    b <= force 20;
    wait;
  end process;
  process
  begin
    a <= force 10;
    report "p0 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c) & " d=" & integer'image(d);
    wait for 0 ns;
    report "p1 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c) & " d=" & integer'image(d);
    wait for 0 ns;
    report "p2 a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c) & " d=" & integer'image(d);
    a <= release;
    wait;
  end process;
  process (a)
  begin
    report "event a=" & integer'image(a) & " d=" & integer'image(d);
  end process;
  process (c)
  begin
    report "event c=" & integer'image(c) & " d=" & integer'image(d);
  end process;
  process (b)
  begin
    report "event b=" & integer'image(b) & " d=" & integer'image(d);
  end process;
end architecture;
