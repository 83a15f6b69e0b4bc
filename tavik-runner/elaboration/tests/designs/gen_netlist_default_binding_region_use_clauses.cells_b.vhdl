library ieee;
use ieee.std_logic_1164.all;
entity lut2 is
  generic (INIT : bit_vector(3 downto 0) := x"8"; LOC : string := "UNPLACED"; TPD : time := 0 ps;
           W : real := 1.0);
  port (O : out std_logic; I0, I1 : in std_logic);
end;
architecture a of lut2 is
  function idx(h, l : std_logic) return natural is
  begin
    return 2 * boolean'pos(h = '1') + boolean'pos(l = '1');
  end;
begin
  O <= not To_X01(INIT(idx(I1, I0))) after TPD;
  process begin
    report "cells_b " & LOC & " INIT " & to_string(INIT) & " W " & real'image(W) & " at " & lut2'path_name;
    wait;
  end process;
end;
