library ieee;
use ieee.std_logic_1164.all;
package regs is
  signal status_reg : std_logic_vector(7 downto 0) := x"00";
  alias ready is status_reg(0);
  alias state : std_logic_vector(2 downto 0) is status_reg(3 downto 1);
  signal flag : std_logic := '0';
  alias f is flag;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.regs.all;
entity tb is end;
architecture a of tb is
begin
  watch : process (state)
  begin
    report "state=" & to_string(state);
  end process;
  process begin
    ready <= '1';
    state <= "101";
    f <= '1';
    wait for 1 ns;
    report "status_reg=" & to_string(status_reg) & " ready=" & std_logic'image(ready) & " flag=" & std_logic'image(flag);
    wait;
  end process;
end;
