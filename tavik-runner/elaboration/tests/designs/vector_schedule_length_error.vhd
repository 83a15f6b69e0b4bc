-- A whole-vector assignment whose value is one element short: a length error at the assignment.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture test of tb is
  signal v : std_logic_vector(7 downto 0) := x"01";
begin
  process is
    variable top : natural := 7;
  begin
    v <= v(top downto 0);
    wait for 1 ns;
    report "v=" & to_string(v);
    top := 6;
    v <= v(top downto 0);
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture test;
