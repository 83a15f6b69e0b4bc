library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  signal r : slv_array(0 to 3)(7 downto 0);
begin
  process
    variable wide : std_logic_vector(11 downto 0) := x"abc";
  begin
    r(1) <= x"5a";
    wait for 1 ns;
    report "before";
    r(2) <= wide;
    wait for 1 ns;
    report "after";
    wait;
  end process;
end architecture;
