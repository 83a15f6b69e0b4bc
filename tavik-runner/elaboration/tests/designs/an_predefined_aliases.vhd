-- Aliases with signatures of implicitly declared operators, of MINIMUM, TO_STRING and DEALLOCATE, and
-- of IEEE operators and RISING_EDGE.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  alias eq is "=" [integer, integer return boolean];
  alias logic_and is ieee.std_logic_1164."and" [std_ulogic, std_ulogic return ux01];
  alias smallest is minimum [integer, integer return integer];
  alias img is to_string [integer return string];
  alias free_line is deallocate [line];
  alias rise is rising_edge [std_ulogic return boolean];
  alias slv_or is "or" [std_logic_vector, std_logic_vector return std_logic_vector];
  signal clk : std_logic := '0';
begin
  clk <= '1' after 1 ns;
  process
    variable l : line := new string'("x");
  begin
    report boolean'image(eq(1, 1)) & " " & std_ulogic'image(logic_and('1', 'H')) & " " & img(smallest(4, -2)) &
      " " & to_string(slv_or("0011", "0101"));
    free_line(l);
    wait until rise(clk);
    report "rose " & boolean'image(l = null);
    wait;
  end process;
end;
