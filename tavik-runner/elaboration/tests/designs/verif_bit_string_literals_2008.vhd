library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  constant c1 : std_logic_vector := 12X"F";
  constant c2 : std_logic_vector := 8SX"F";
  constant c3 : std_logic_vector := 7UO"7";
  constant c4 : std_logic_vector := D"255";
  constant c5 : std_logic_vector := 10D"5";
  constant c6 : std_logic_vector := X"F_0";
  constant c7 : std_logic_vector := B"1_0_1";
  constant c8 : std_logic_vector := X"-Z";
  constant c9 : std_logic_vector := 6SB"101";
  constant c10 : std_logic_vector := 3X"7";
  constant c11 : bit_vector := O"17";
  constant c12 : std_logic_vector := 5SO"7";
  constant c13 : unsigned(7 downto 0) := 8UX"A";
  constant c14 : signed(7 downto 0) := 8SX"A";
begin
  process
  begin
    report "c1 " & to_string(c1) & " c2 " & to_string(c2) & " c3 " & to_string(c3) & " c4 " & to_string(c4);
    report "c5 " & to_string(c5) & " c6 " & to_string(c6) & " c7 " & to_string(c7) & " c8 " & to_string(c8);
    report "c9 " & to_string(c9) & " c10 " & to_string(c10) & " c11 " & to_string(c11) & " c12 " & to_string(c12);
    report "c13 " & to_string(c13) & " c14 " & to_string(c14) & " lens " & integer'image(c1'length) & " " & integer'image(c4'length) &
           " " & integer'image(c10'length) & " ranges " & integer'image(c1'left) & " " & boolean'image(c1'ascending);
    wait;
  end process;
end architecture;
