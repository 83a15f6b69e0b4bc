-- A concatenation one element longer than its signal target fails the assignment's length check.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  signal d : std_logic_vector(7 downto 0) := "10010110";
  signal e : std_logic_vector(3 downto 0) := "0110";
begin
  process is
  begin
    d <= e(0 downto 1) & d(7 downto 0);
    wait for 1 ns;
    report "null part " & to_string(d);
    d <= d(6 downto 0) & e(1 downto 0);
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture test;
