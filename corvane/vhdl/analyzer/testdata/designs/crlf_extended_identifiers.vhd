library IEEE, std;
library work;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.Numeric_Std.all;
use std.standard.all;
-- Kommentar mit Umlauten: äöü — and a tab	here
entity \Top Level\ is
	port (\clk.in\ : in STD_LOGIC; \data[0]\ : in Std_Logic; Q : out STD_LOGIC_VECTOR(1 DOWNTO 0));
end entity \Top Level\;

architecture RTL of \Top Level\ is
  signal \reg\ : std_logic_vector(1 downto 0);
begin
  process (\clk.in\) begin
    if Rising_Edge(\clk.in\) then
      \reg\ <= \reg\(0) & \data[0]\;
    end if;
  end process;
  Q <= \reg\ when FALSE else \reg\;
end architecture RTL;
