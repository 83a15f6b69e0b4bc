use work.consts_pkg.all;
architecture fast of gen is
  signal v : natural := SEED;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      v <= step(step(v));
    end if;
  end process;
  value <= v;
end architecture fast;
