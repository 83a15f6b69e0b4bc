entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal q   : natural;
begin
  u : entity work.counter port map (clk => clk, q => q);

  process
  begin
    for i in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    report "q=" & integer'image(q);
    wait;
  end process;
end architecture sim;
