library ieee;
use ieee.std_logic_1164.all;

package tb_globals is
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal bus_data : std_logic_vector(7 downto 0) := (others => '0');
  constant PERIOD : time := 10 ns;
  procedure wait_cycles(n : positive);
end package;

package body tb_globals is
  procedure wait_cycles(n : positive) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.tb_globals.all;

entity clock_source is
end entity;

architecture behav of clock_source is
begin
  clk <= not clk after PERIOD / 2 when running;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.tb_globals.all;

entity monitor is
end entity;

architecture behav of monitor is
begin
  process (bus_data)
  begin
    if bus_data /= x"00" then
      report "monitor saw " & to_hstring(bus_data) & " at " & time'image(now);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.tb_globals.all;

entity tb is
end entity;

architecture sim of tb is
begin
  clocks : entity work.clock_source;
  watcher : entity work.monitor;

  stimulus : process
  begin
    wait_cycles(2);
    bus_data <= x"A5";
    wait_cycles(3);
    bus_data <= x"3C";
    wait_cycles(1);
    report "clk'event seen, last change " & time'image(clk'last_event) & " ago";
    running <= false;
    wait;
  end process;
end architecture;
