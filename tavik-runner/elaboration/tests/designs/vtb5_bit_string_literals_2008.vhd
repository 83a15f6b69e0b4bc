-- Register defaults written with VHDL-2008 bit-string literals: explicit widths with zero and sign
-- extension (12UX, 12SX, 6SB), truncation of leading zeros, decimal literals (8D"200"), metavalue
-- digits copied into std_logic_vector literals (X"Z_-"), and the same constants compared.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant a : std_logic_vector := 12UX"F";
  constant b : std_logic_vector := 12SX"F";
  constant c : std_logic_vector := 6SB"101";
  constant d : std_logic_vector := 8D"200";
  constant e : std_logic_vector := 5UO"37";
  constant f : std_logic_vector := X"Z_-";
  constant g : std_logic_vector := 7X"3F";
  constant h : bit_vector := 10O"1_7";
  constant i : std_logic_vector := UX"0A";
  constant j : std_logic_vector := 3SX"F";
  constant k : std_logic_vector := B"";
begin
  process
  begin
    report "12UX""F"" " & to_string(a) & " len " & integer'image(a'length);
    report "12SX""F"" " & to_string(b);
    report "6SB""101"" " & to_string(c);
    report "8D""200"" " & to_string(d);
    report "5UO""37"" " & to_string(e);
    report "X""Z_-"" " & to_string(f) & " len " & integer'image(f'length);
    report "7X""3F"" " & to_string(g);
    report "10O""1_7"" " & to_string(h);
    report "UX""0A"" " & to_string(i);
    report "3SX""F"" " & to_string(j);
    report "B"""" length " & integer'image(k'length) & " range " & integer'image(k'left) & " to " &
      integer'image(k'right);
    report "a'range " & integer'image(a'left) & " " & integer'image(a'right) & " ascending " &
      boolean'image(a'ascending);
    wait;
  end process;
end architecture;
