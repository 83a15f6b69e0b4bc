library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal v : unsigned(5 downto 0) := "0000X0";
  signal n, bad : natural := 0;
begin
  clk <= not clk after 1 ns when now < 3000 ns;
  process (clk)
    variable acc : integer := 0;
  begin
    if rising_edge(clk) then
      n <= n + 1;
      if n mod 500 = 499 then v <= "0000X0"; elsif n mod 500 = 0 then v <= "000101"; else v <= v + 1; end if;
      acc := acc + to_integer(v);
      if v = 7 or v < 3 then bad <= bad + 1; end if;
      if n mod 250 = 0 then
        report "n=" & integer'image(n) & " v=" & to_string(v) & " acc=" & integer'image(acc) & " bad=" & integer'image(bad);
      end if;
    end if;
  end process;
end;
