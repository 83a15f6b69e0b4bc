use work.consts_pkg.all;
architecture slow of gen is
  signal v : natural := SEED;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      v <= step(v);
    end if;
  end process;
  value <= v;
end architecture slow;
