-- Array attributes of the 'DELAYED of a slice are those of the slice, and the implicit signals of null
-- slices and of a null signal have no elements: 'DELAYED is a null array, 'STABLE and 'QUIET stay true.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal a : std_logic_vector(7 downto 0) := x"00";
  signal empty : std_logic_vector(0 downto 1);
  signal late : std_logic_vector(3 downto 4);
begin
  late <= a(3 downto 4)'delayed(1 ns);
  process
    variable n : integer := 0;
  begin
    a <= x"5A";
    empty <= "";
    wait for 3 ns;
    for i in a(5 downto 2)'delayed(2 ns)'range loop
      n := n * 10 + i;
    end loop;
    report integer'image(n) & " " & integer'image(a(5 downto 2)'delayed(2 ns)'length) & " "
      & integer'image(a(5 downto 2)'delayed(2 ns)'right) & " "
      & integer'image(a(5 downto 2)'delayed(2 ns)'delayed(1 ns)'high) & " "
      & to_string(a(5 downto 2)'delayed(1 ns)(4 downto 3)) & " " & integer'image(a'delayed(1 ns)'length);
    report "[" & to_string(a(3 downto 7)'delayed(2 ns)) & "] [" & to_string(empty'delayed(1 ns)) & "] "
      & integer'image(a(3 downto 7)'delayed(2 ns)'length) & " " & integer'image(late'length);
    report boolean'image(a(2 downto 5)'stable) & " " & boolean'image(a(2 downto 5)'quiet(2 ns)) & " "
      & bit'image(a(2 downto 5)'transaction) & " " & boolean'image(empty'stable(1 ns)) & " "
      & boolean'image(a(3 downto 0)'stable(5 ns));
    wait;
  end process;
end;
