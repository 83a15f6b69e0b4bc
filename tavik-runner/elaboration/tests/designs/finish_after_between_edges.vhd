entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal n : natural := 0;
begin
  clk <= not clk after 5 ns;
  process (clk)
  begin
    if clk = '1' then
      n <= n + 1;
      report "edge " & integer'image(n);
    end if;
  end process;
  process
  begin
    wait for 30 ns;
    report "at 30";
    wait for 0 ns;
    report "at 30 delta";
    wait;
  end process;
end architecture sim;
