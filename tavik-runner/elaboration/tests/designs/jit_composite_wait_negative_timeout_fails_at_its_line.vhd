-- A wait on a composite signal that the process computes as it runs ('DELAYED of a vector) whose timeout
-- turns negative on its third round: the wait fails with the run-time error at its own line.
library ieee;
use ieee.std_logic_1164.all;

entity tb is end;

architecture sim of tb is
  signal v : std_logic_vector(3 downto 0) := "0000";
begin
  v <= "0001" after 2 ns, "0011" after 4 ns, "0111" after 6 ns;

  process
    variable limit : time := 7 ns;
  begin
    wait until v'delayed(1 ns) = "1111" for limit;
    report "timed out at " & time'image(now) & " with " & to_string(v);
    limit := limit - 5 ns;
  end process;
end architecture;
