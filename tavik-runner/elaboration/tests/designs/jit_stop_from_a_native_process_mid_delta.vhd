-- The main process stops the run in a delta cycle in which a clocked process and a counter run too; the
-- processes after it in that cycle do not run, and the run ends at that time with status 0.
library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : natural := 0;
  signal trigger : boolean := false;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  main : process
    variable total : natural := 0;
  begin
    for i in 1 to 4 loop
      wait until rising_edge(clk);
      total := total + count;
    end loop;
    report "total " & integer'image(total) & " at count " & integer'image(count);
    trigger <= true;
    wait for 0 ns;
    report "stopping with total " & integer'image(total);
    stop;
    report "not reached";
    wait;
  end process;

  watcher : process (trigger)
  begin
    if trigger then
      report "watcher saw the trigger";
    end if;
  end process;
end architecture;
