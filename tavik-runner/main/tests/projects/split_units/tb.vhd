use work.consts_pkg.all;
entity tb is
end entity tb;
architecture sim of tb is
  signal clk : bit := '0';
  signal value, slow_value : natural;
begin
  dflt : entity work.gen port map (clk, value);
  named : entity work.gen(slow) port map (clk => clk, value => slow_value);
  process
  begin
    for i in 1 to 4 loop
      clk <= '1'; wait for 5 ns;
      clk <= '0'; wait for 5 ns;
      report "cycle " & integer'image(i) & " default=" & integer'image(value) & " slow=" & integer'image(slow_value);
    end loop;
    wait;
  end process;
end architecture sim;
