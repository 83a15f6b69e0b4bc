-- Inertial pulse rejection works element by element on a vector driver.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal s : std_logic_vector(3 downto 0) := "0000";
  signal short_reject : std_logic_vector(3 downto 0) := "0000";
  signal long_reject : std_logic_vector(3 downto 0) := "0000";
begin
  stimulus : process
  begin
    s <= "0011";
    wait for 3 ns;
    s <= "0110";
    wait for 10 ns;
    s <= "1110";
    wait for 1 ns;
    s <= "0110";
    wait;
  end process;

  short_reject <= reject 2 ns inertial s after 5 ns;
  long_reject <= reject 4 ns inertial s after 5 ns;

  watch_short : process (short_reject)
  begin
    report "short " & to_string(short_reject);
  end process;

  watch_long : process (long_reject)
  begin
    report "long " & to_string(long_reject);
  end process;
end architecture;
