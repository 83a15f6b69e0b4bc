-- 'DRIVING and 'DRIVING_VALUE of scalar signals: a resolved signal with two drivers, an out port,
-- a signal formal of a procedure, an enumeration and an integer signal.
library ieee;
use ieee.std_logic_1164.all;
entity drv is
  port (o : out std_logic; n : out integer);
end entity;
architecture a of drv is
begin
  process
  begin
    o <= 'H'; n <= 3;
    wait for 1 ns;
    report "port o driving_value=" & std_logic'image(o'driving_value) & " n=" & integer'image(n'driving_value);
    o <= '0'; n <= n'driving_value + 4;
    wait for 1 ns;
    report "port o driving_value=" & std_logic'image(o'driving_value) & " n=" & integer'image(n'driving_value);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal bus_s : std_logic;
  signal o : std_logic;
  signal n : integer;
  type state_t is (idle, busy, done);
  signal st : state_t := idle;
  procedure pulse(signal s : out std_logic) is
  begin
    s <= '1';
    wait for 1 ns;
    report "formal driving=" & boolean'image(s'driving) & " value=" & std_logic'image(s'driving_value);
    s <= '0';
  end procedure;
begin
  u : entity work.drv port map (o, n);
  bus_s <= '1';
  process
  begin
    bus_s <= '0';
    st <= busy;
    wait for 1 ns;
    report "bus=" & std_logic'image(bus_s) & " driving_value=" & std_logic'image(bus_s'driving_value)
      & " driving=" & boolean'image(bus_s'driving);
    report "st=" & state_t'image(st'driving_value);
    bus_s <= 'Z';
    wait for 1 ns;
    report "bus=" & std_logic'image(bus_s) & " driving_value=" & std_logic'image(bus_s'driving_value);
    pulse(bus_s);
    wait for 1 ns;
    report "o=" & std_logic'image(o) & " n=" & integer'image(n) & " bus=" & std_logic'image(bus_s);
    wait;
  end process;
end architecture;
