entity cnt is
  port (q : out integer range 0 to 5 := 0; clk : in bit);
end entity;
architecture a of cnt is
begin
  process (clk)
    variable v : integer := 0;
  begin
    if clk'event and clk = '1' then
      v := v + 2;
      q <= v;
    end if;
  end process;
end architecture;
entity tb is
end entity;
architecture t of tb is
  subtype small is integer range 0 to 3;
  signal s : small;
  signal clk : bit := '0';
begin
  u : entity work.cnt port map (q => s, clk => clk);
  clk <= not clk after 5 ns when now < 100 ns;
  process (s) begin
    report "s=" & integer'image(s);
  end process;
end architecture;
