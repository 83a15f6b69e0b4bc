-- TO_INTEGER of a 40-bit UNSIGNED whose value needs more than 31 bits is out of the range of NATURAL; the same
-- vector's low 31 bits convert.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable u : unsigned(39 downto 0) := (others => '1');
    variable i : integer;
  begin
    i := to_integer(u(30 downto 0));
    report "low 31 bits: " & integer'image(i);
    i := to_integer(u);
    report "not reached: " & integer'image(i);
    wait;
  end process;
end;
