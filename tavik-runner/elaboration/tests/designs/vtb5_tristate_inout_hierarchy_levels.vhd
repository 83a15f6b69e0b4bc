-- A bidirectional data bus that crosses three levels of hierarchy through inout ports: two devices
-- deep in a board model and the bench itself drive it with 'Z' when idle, a pull-up resolves idle to
-- 'H', and each level reads the resolved value and its own 'driving_value through the port.
library ieee;
use ieee.std_logic_1164.all;

entity device is
  generic (id : natural; slot : time);
  port (bus_io : inout std_logic_vector(3 downto 0));
end entity;

architecture model of device is
begin
  process
  begin
    bus_io <= (others => 'Z');
    wait for slot;
    bus_io <= std_logic_vector'("00" & "01") when id = 1 else "1010";
    wait for 0 ns;
    report "device " & integer'image(id) & " drives " & to_string(bus_io'driving_value) & " sees " &
      to_string(bus_io);
    wait for 1 ns;
    report "device " & integer'image(id) & " sees " & to_string(bus_io) & " at " & time'image(now);
    bus_io <= (others => 'Z');
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity board is
  port (data : inout std_logic_vector(3 downto 0));
end entity;

architecture structure of board is
begin
  d1 : entity work.device generic map (id => 1, slot => 10 ns) port map (bus_io => data);
  slot2 : block is
    port (b : inout std_logic_vector(3 downto 0));
    port map (b => data);
  begin
    d2 : entity work.device generic map (id => 2, slot => 20 ns) port map (bus_io => b);
  end block;
  pull : data <= "HHHH";
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal data : std_logic_vector(3 downto 0);
begin
  brd : entity work.board port map (data => data);

  process
  begin
    data <= "ZZZZ";
    wait for 5 ns;
    report "idle " & to_string(data) & " as x01 " & to_string(to_x01(data));
    wait for 10 ns;
    report "after device 1 " & to_string(data);
    wait for 15 ns;
    data <= "0ZZ1";
    wait for 0 ns;
    report "bench drives " & to_string(data'driving_value) & " bus " & to_string(data);
    wait for 10 ns;
    data <= "ZZZZ";
    wait for 1 ns;
    report "released " & to_string(data);
    wait;
  end process;
end architecture;
