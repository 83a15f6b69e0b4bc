library ieee;
use ieee.std_logic_1164.all;
entity tb is end tb;
architecture beh of tb is
  signal clk : std_logic := '0';
  signal bv : bit_vector(7 downto 0) := "10010110";
  signal sv : std_logic_vector(7 downto 0) := "1001011X";
  signal edges : integer := 0;
  subtype small is integer range -3 to 12;
begin
  clk <= '1' after 5 ns, '0' after 10 ns, 'H' after 15 ns, 'L' after 20 ns, '1' after 25 ns, 'X' after 30 ns, '1' after 35 ns;
  process
  begin
    wait until clk = '1' and clk'event and clk'last_value = '0';
    edges <= edges + 1;
    report "edge at " & time'image(now) & " last=" & std_logic'image(clk'last_value);
  end process;
  process (clk)
  begin
    if rising_edge(clk) then report "rising_edge at " & time'image(now); end if;
    if falling_edge(clk) then report "falling_edge at " & time'image(now); end if;
  end process;
  process
  begin
    report "sll " & to_string(bv sll 2) & " srl " & to_string(bv srl 3) & " rol " & to_string(bv rol 1) & " ror " & to_string(bv ror 2);
    report "sla " & to_string(bv sla 1) & " sra " & to_string(bv sra 2) & " neg " & to_string(bv sll -1);
    report "slv sll " & to_string(sv sll 2) & " srl " & to_string(sv srl 1) & " rol " & to_string(sv rol 3);
    report "xnor " & to_string(bv xnor "11110000") & " nand " & std_logic'image('1' nand 'H') & " nor " & std_logic'image('0' nor 'L');
    report "small " & integer'image(small'high) & " " & integer'image(small'low) & " " & integer'image(small'pos(5)) & " " & boolean'image(small'ascending);
    wait for 50 ns;
    report "edges=" & integer'image(edges);
    wait;
  end process;
end beh;
