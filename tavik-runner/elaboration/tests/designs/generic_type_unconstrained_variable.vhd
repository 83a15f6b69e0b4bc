-- A variable of a generic type whose actual is an unconstrained array type has no index ranges: the
-- instance is refused at elaboration with that reason, not as something left unsupported.
library ieee;
use ieee.std_logic_1164.all;

package keeper_pkg is
  generic (type t);
  procedure keep (x : t);
end package;

package body keeper_pkg is
  procedure keep (x : t) is
    variable copy : t;
  begin
    copy := x;
    report "kept";
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  package fixed_keeper is new work.keeper_pkg generic map (t => std_logic_vector(3 downto 0));
  package open_keeper is new work.keeper_pkg generic map (t => std_logic_vector);
begin
  process
  begin
    fixed_keeper.keep("0101");
    open_keeper.keep("0101");
    wait;
  end process;
end architecture;
