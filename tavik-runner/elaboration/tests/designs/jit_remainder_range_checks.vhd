entity tb is
end entity tb;

architecture a of tb is
  signal clk : bit := '0';
begin
  clk <= not clk after 5 ns when now < 300 ns;

  process (clk) is
    variable acc : integer := 1;
    variable wide : integer range 0 to 1020 := 0;
    variable narrow : integer range 0 to 600 := 0;
  begin
    if clk = '1' then
      acc := (acc * 7 + 3) mod 1021;
      wide := acc;
      narrow := acc mod 701;
      report "acc " & integer'image(acc) & " wide " & integer'image(wide) & " narrow " & integer'image(narrow);
    end if;
  end process;
end architecture a;
