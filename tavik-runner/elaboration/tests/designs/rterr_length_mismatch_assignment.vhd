entity tb is
end entity tb;

architecture sim of tb is
  signal bus_out : bit_vector(7 downto 0);
begin
  process
    variable width : natural := 8;
    variable v : bit_vector(7 downto 0);
  begin
    for k in 1 to 2 loop
      v := (width - 1 downto 0 => '1');
      report "width " & integer'image(width);
      bus_out <= v;
      width := width - 4;
      wait for 1 ns;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
