entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal count : integer range 0 to 15 := 0;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 1;
    end if;
  end process counter;

  process
  begin
    wait for 200 ns;
    report "not reached";
    wait;
  end process;
end architecture sim;
