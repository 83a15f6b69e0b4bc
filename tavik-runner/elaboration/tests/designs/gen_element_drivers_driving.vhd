-- 'DRIVING and 'DRIVING_VALUE of the element that each generate instance drives, then of its neighbour,
-- which it does not drive: an error when that runs.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 4;
  signal v : std_logic_vector(0 to N - 1);
begin
  g : for i in 0 to N - 1 generate
    p : process
    begin
      v(i) <= '1' when i mod 2 = 0 else '0';
      wait for (i + 1) * 1 ns;
      report integer'image(i) & " driving " & boolean'image(v(i)'driving) & " value " &
        std_logic'image(v(i)'driving_value);
      if i = N - 1 then
        wait for 1 ns;
        report "neighbour " & std_logic'image(v(0)'driving_value);
      end if;
      wait;
    end process;
  end generate;
end architecture;
