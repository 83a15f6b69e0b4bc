-- VHDL-2008 shorthand registers: 'q <= d when rising_edge(clk)' flip-flops,
-- one fed through an expression actual ('not q1') in its port map, and a
-- shift register written the same way; the unset output shifts in 'U'.
library ieee;
use ieee.std_logic_1164.all;

entity dff is
  port (clk, d : in std_logic; q : out std_logic);
end entity;

architecture rtl of dff is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, d, q1, q2 : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when now < 60 ns;
  u1 : entity work.dff port map (clk => clk, d => d, q => q1);
  u2 : entity work.dff port map (clk => clk, d => not q1, q => q2);
  v <= v(2 downto 0) & q2 when rising_edge(clk);
  process
  begin
    d <= '1';
    wait for 22 ns;
    d <= '0';
    wait for 20 ns;
    report "q1 " & std_logic'image(q1) & " q2 " & std_logic'image(q2) & " v " & to_string(v);
    wait for 30 ns;
    report "end v " & to_string(v) & " " & to_hstring(v) & " at " & to_string(now, ns);
    wait;
  end process;
end architecture;
