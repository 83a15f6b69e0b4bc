-- An external name of an 8-bit vector on a 4-bit signal.
library ieee;
use ieee.std_logic_1164.all;

entity nibble_register is
end entity nibble_register;

architecture rtl of nibble_register is
  signal data : std_logic_vector(3 downto 0) := "0101";
begin
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_register : entity work.nibble_register;

  monitor : block
    alias data is <<signal .tb.u_register.data : std_logic_vector(7 downto 0)>>;
  begin
    process
    begin
      report "data " & to_string(data);
      wait;
    end process;
  end block monitor;
end architecture sim;
