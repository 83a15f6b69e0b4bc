library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal a : std_logic_vector(3 downto 0) := x"5";
  signal y, z, w : std_logic_vector(3 downto 0) := x"0";
  signal en : std_logic := '1';
begin
  with sel select y <= a when "00", not a when "01", unaffected when others;
  z <= a when en = '1' else unaffected;
  with sel select? w <= x"F" when "1-", unaffected when others;
  process begin
    wait for 1 ns;
    report to_string(y) & to_string(z) & to_string(w);
    sel <= "01"; a <= x"3";
    wait for 1 ns;
    report to_string(y) & to_string(z) & to_string(w);
    sel <= "10"; en <= '0'; a <= x"9";
    wait for 1 ns;
    report to_string(y) & to_string(z) & to_string(w);
    sel <= "00";
    wait for 1 ns;
    report to_string(y) & to_string(z) & to_string(w);
    wait;
  end process;
end architecture;
