-- 'DRIVING names a driver of the process: a process that only reads the signal, which another process
-- drives, has none, and the attribute fails when it is evaluated; in a branch that never runs it is no error.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : std_logic := '0';
begin
  s <= '1' after 1 ns;
  process
  begin
    wait for 2 ns;
    if now > 1 sec then
      report "never: " & boolean'image(s'driving);
    end if;
    report "driving: " & boolean'image(s'driving);
    wait;
  end process;
end architecture;
