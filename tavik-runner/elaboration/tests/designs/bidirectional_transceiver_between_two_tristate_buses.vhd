library ieee; use ieee.std_logic_1164.all;
entity xcvr is
  port (a, b : inout std_logic_vector(3 downto 0); dir, oe_n : in std_logic);
end;
architecture beh of xcvr is
begin
  a <= b after 1 ns when oe_n = '0' and dir = '0' else (others => 'Z') after 1 ns;
  b <= a after 1 ns when oe_n = '0' and dir = '1' else (others => 'Z') after 1 ns;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal left_bus, right_bus : std_logic_vector(3 downto 0);
  signal dir, oe_n : std_logic := '1';
begin
  x: entity work.xcvr port map (left_bus, right_bus, dir, oe_n);
  left_bus <= "LLLL";
  right_bus <= "HHHH";
  drv: process begin
    left_bus <= "ZZZZ"; right_bus <= "ZZZZ";
    wait for 5 ns;
    left_bus <= "1010"; oe_n <= '0'; dir <= '1';
    wait for 5 ns;
    report "a->b left=" & to_string(left_bus) & " right=" & to_string(right_bus);
    left_bus <= "ZZZZ"; right_bus <= "0110"; dir <= '0';
    wait for 5 ns;
    report "b->a left=" & to_string(left_bus) & " right=" & to_string(right_bus);
    left_bus <= "1111";
    wait for 5 ns;
    report "contention left=" & to_string(left_bus) & " right=" & to_string(right_bus);
    oe_n <= '1'; left_bus <= "ZZZZ"; right_bus <= "ZZZZ";
    wait for 5 ns;
    report "off left=" & to_string(left_bus) & " right=" & to_string(right_bus);
    wait;
  end process;
end;
