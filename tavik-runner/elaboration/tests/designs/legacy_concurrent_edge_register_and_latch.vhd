library ieee;
use ieee.std_logic_1164.all;
entity tb is end tb;
architecture beh of tb is
  signal clk, d, q, q2, en : std_logic := '0';
  signal bus_v : std_logic_vector(3 downto 0) := "0000";
  signal lat : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns when now < 60 ns;
  q <= d when clk'event and clk = '1';
  q2 <= d when rising_edge(clk) else q2;
  lat <= bus_v when en = '1';
  process
  begin
    d <= '1' after 2 ns, '0' after 13 ns, '1' after 16 ns, '0' after 34 ns;
    bus_v <= "0011" after 3 ns, "0101" after 12 ns, "1111" after 22 ns;
    en <= '1' after 10 ns, '0' after 20 ns;
    wait;
  end process;
  process (q, q2, lat)
  begin
    report "t=" & time'image(now) & " q=" & std_logic'image(q) & " q2=" & std_logic'image(q2) & " lat=" & to_string(lat);
  end process;
end beh;
