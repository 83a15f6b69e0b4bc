entity fifo is
  generic (depth : positive);
  port (clk : in bit);
begin
  assert depth mod 2 = 0 report "depth " & integer'image(depth) & " is odd" severity failure;
end entity fifo;

architecture rtl of fifo is
begin
  process (clk)
  begin
    if clk = '1' then
      report "tick";
    end if;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
begin
  a : entity work.fifo generic map (depth => 4) port map (clk => clk);
  b : entity work.fifo generic map (depth => 5) port map (clk => clk);
  clk <= '1' after 5 ns;
end architecture sim;
