entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal count : integer := 0;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 1;
    end if;
  end process;

  checker : process
    variable total : integer := 0;
  begin
    for i in 1 to 4 loop
      total := total + i * 10;
    end loop;
    report "total = " & integer'image(total) & ", half = " & integer'image(total / 2);
    wait for 100 ns;
    report "count = " & integer'image(count);
    assert count = 10 report "wrong count" severity error;
    std.env.stop(0);
  end process;
end architecture sim;
