library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

-- After one element of a is assigned alone, later whole assignments still reach a'delayed(3 ns) in
-- every element.
architecture bench of tb is
  signal a : std_logic_vector(3 downto 0) := "1111";
begin
  process
  begin
    wait for 2 ns;
    a(0) <= '0';
    wait for 2 ns;
    a <= transport "0001" after 1 ns;
    wait for 3 ns;
    a <= "1011";
    wait;
  end process;

  process
  begin
    wait on a'delayed(3 ns);
    report "a'delayed(3 ns) " & to_string(a'delayed(3 ns)) & " a " & to_string(a);
  end process;
end architecture;
