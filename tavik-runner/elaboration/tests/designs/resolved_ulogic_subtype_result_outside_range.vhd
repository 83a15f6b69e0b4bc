-- A signal of a subtype of std_ulogic that ieee.std_logic_1164's resolved resolves, with a range of '0' to
-- '1': two drivers agree, then fight, and the resolved 'X' leaves the range, which the check reports.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  subtype strong01 is resolved std_ulogic range '0' to '1';
  signal s : strong01 := '0';
begin
  s <= '1', '0' after 2 ns;
  s <= '1';
  process
  begin
    wait for 1 ns;
    report "s = " & std_ulogic'image(s);
    wait;
  end process;
end architecture;
