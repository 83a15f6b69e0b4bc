-- 'DRIVING and 'DRIVING_VALUE of an element the process does not drive fail when they run, not before.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal late : boolean := false;
begin
  process
  begin
    v(1) <= '1';
    wait for 1 ns;
    report "driving " & boolean'image(v(1)'driving) & ", value " & to_string(v(1)'driving_value);
    if late then
      report boolean'image(v(2)'driving);
    end if;
    report "element 3: " & to_string(v(3)'driving_value);
    report "not reached";
    wait;
  end process;
end architecture;
