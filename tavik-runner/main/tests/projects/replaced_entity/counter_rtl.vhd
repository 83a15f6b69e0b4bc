architecture rtl of counter is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if clk = '1' then
      n := n + STEP;
      q <= n;
    end if;
  end process;
end architecture rtl;
