-- A process (all) reading arrays through a loop parameter wakes on an event on any of their elements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  signal a, b, s : unsigned(7 downto 0) := (others => '0');
  signal c : std_logic;
begin
  process (all)
    variable carry : std_logic;
    variable r : unsigned(7 downto 0);
  begin
    carry := '0';
    for i in 0 to 7 loop
      r(i) := a(i) xor b(i) xor carry;
      carry := (a(i) and b(i)) or (carry and (a(i) xor b(i)));
    end loop;
    s <= r;
    c <= carry;
  end process;
  process
  begin
    a <= to_unsigned(200, 8); b <= to_unsigned(100, 8);
    wait for 1 ns;
    a <= to_unsigned(255, 8); b <= to_unsigned(1, 8);
    wait for 1 ns;
    report "s=" & to_string(s) & " c=" & std_logic'image(c);
    wait;
  end process;
end architecture;
