-- Matching case statements with don't-care choices on vectors and on a scalar.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  function priority(req : std_ulogic_vector(3 downto 0)) return integer is
  begin
    case? req is
      when "1---" => return 3;
      when "01--" => return 2;
      when "001-" => return 1;
      when "0001" => return 0;
      when others => return -1;
    end case?;
  end function;
begin
  process
  begin
    report integer'image(priority("0100")) & " " & integer'image(priority("1001")) & " " &
           integer'image(priority("0001")) & " " & integer'image(priority("0000")) & " " &
           integer'image(priority("0011"));
    case? std_ulogic'('H') is
      when '1' => report "high";
      when others => report "not high";
    end case?;
    wait;
  end process;
end;
