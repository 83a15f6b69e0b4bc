library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture sim of tb is
begin
  process begin
    report "empty = 0 " & boolean'image(std_logic_vector'("") = 0);
    wait;
  end process;
end sim;
