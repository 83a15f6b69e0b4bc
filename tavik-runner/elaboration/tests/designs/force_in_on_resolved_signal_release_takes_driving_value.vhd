library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal watch : integer := 0;
begin
  s <= '0', '1' after 10 ns, '0' after 30 ns;
  process (s) begin watch <= watch + 1; end process;
  process begin
    wait for 5 ns;
    s <= force 'Z';
    wait for 1 ns; report "forced s=" & std_logic'image(s);
    wait for 10 ns; report "still forced s=" & std_logic'image(s);
    s <= release;
    wait for 1 ns; report "released s=" & std_logic'image(s);
    wait for 20 ns; report "later s=" & std_logic'image(s);
    d(2) <= force '1';
    d <= "0011";
    wait for 1 ns; report "d=" & to_string(d);
    d(2) <= release;
    wait for 1 ns; report "d=" & to_string(d);
    report "watch=" & integer'image(watch);
    wait;
  end process;
end;
