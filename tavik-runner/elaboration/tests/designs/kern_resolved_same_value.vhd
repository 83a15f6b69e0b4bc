-- A resolved signal is active whenever one of its drivers is, even when that driver writes the value it
-- already had and the resolved value does not change.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal line : std_logic;
begin
  pull : process
  begin
    line <= 'H';
    wait for 2 ns;
    line <= 'H';
    wait for 2 ns;
    line <= 'Z';
    wait;
  end process;

  drive : process
  begin
    line <= 'Z';
    wait for 1 ns;
    line <= '0';
    wait for 2 ns;
    line <= '0';
    wait;
  end process;

  watch : process
  begin
    wait on line'transaction;
    report "line = " & std_logic'image(line) & " event " & boolean'image(line'event) & " active "
      & boolean'image(line'active) & " last_active " & time'image(line'last_active) & " last_event "
      & time'image(line'last_event);
  end process;

  late : process
  begin
    wait for 3500 ps;
    report "at 3.5 ns last_active " & time'image(line'last_active) & " last_event "
      & time'image(line'last_event) & " last_value " & std_logic'image(line'last_value);
    wait;
  end process;
end architecture;
