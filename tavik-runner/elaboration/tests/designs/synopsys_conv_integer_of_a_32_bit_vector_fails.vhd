library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture sim of tb is
begin
  process begin
    report "u int " & integer'image(conv_integer(std_logic_vector'(x"80000000")));
    wait;
  end process;
end sim;
