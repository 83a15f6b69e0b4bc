-- 'DELAYED of slices of a vector signal: each slice delays its own elements, with the slice's bounds.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal a : std_logic_vector(7 downto 0) := x"00";
  signal lo_late : std_logic_vector(3 downto 0);
begin
  lo_late <= a(3 downto 0)'delayed(2 ns);
  process
  begin
    a <= x"5A";
    wait for 1 ns;
    report to_string(a(3 downto 0)'delayed(2 ns)) & " " & to_string(a(7 downto 4)'delayed(1 ns)) & " " &
      integer'image(a(7 downto 4)'delayed(1 ns)'left) & " " & to_string(lo_late);
    a(7 downto 4) <= "1111";
    wait for 2 ns;
    report to_string(a(3 downto 0)'delayed(2 ns)) & " " & to_string(a(7 downto 4)'delayed(1 ns)) & " " &
      to_string(lo_late);
    wait;
  end process;
end;
