entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal d, q, q2 : integer := 0;
  signal cnt : natural := 0;
begin
  clk <= not clk after 5 ns when now < 60 ns else clk;
  latch : block (clk = '1' and not clk'stable) is
    signal inner : integer := -1;
  begin
    q <= guarded d;
    inner <= guarded d * 2;
    q2 <= inner when guard else -7;
    process (guard)
    begin
      if guard then
        cnt <= cnt + 1;
      end if;
    end process;
  end block latch;
  process
  begin
    for i in 1 to 5 loop
      d <= i * 10;
      wait for 3 ns;
      report "t " & time'image(now) & " q " & integer'image(q) & " q2 " & integer'image(q2);
      wait for 7 ns;
    end loop;
    wait for 20 ns;
    report "edges " & integer'image(cnt) & " q " & integer'image(q);
    wait;
  end process;
end architecture sim;
