-- Simulation control as benches use it: std.env.resolution_limit to scale printed times, a watchdog
-- that ends a hung test with std.env.finish and a status, 'last_active and 'last_event of a heartbeat,
-- time arithmetic and division, and a second watchdog left waiting when the run ends.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

entity tb is
  generic (timeout : time := 500 ns; hang_after : natural := 7);
end entity;

architecture bench of tb is
  signal heartbeat : std_logic := '0';
  signal beats : natural := 0;
  signal done : boolean := false;

  function in_units(t : time; unit : time) return string is
  begin
    return real'image(round(real(t / std.env.resolution_limit) / real(unit / std.env.resolution_limit) * 100.0) / 100.0);
  end function;
begin
  producer : process
  begin
    for i in 1 to hang_after loop
      wait for 37 ns;
      heartbeat <= not heartbeat;
      beats <= beats + 1;
    end loop;
    for i in 1 to 3 loop
      wait for 20 ns;
      heartbeat <= heartbeat;
    end loop;
    wait;
  end process;

  watchdog : process
    variable last_seen : time := 0 ns;
  begin
    wait on heartbeat for timeout / 5;
    if heartbeat'event then
      last_seen := now;
    elsif now - last_seen >= timeout / 5 then
      report "heartbeat lost at " & time'image(now) & " (" & in_units(now, 1 us) & " us), last event "
        & time'image(heartbeat'last_event) & " ago, last transaction " & time'image(heartbeat'last_active)
        & " ago after " & integer'image(beats) & " beats" severity error;
      report "resolution limit " & time'image(std.env.resolution_limit) & ", " & integer'image(timeout / 1 ns) & " ns timeout, ratio "
        & integer'image(timeout / 37 ns);
      std.env.finish(3);
    end if;
  end process;

  never : process
  begin
    wait until done;
    report "not reached" severity failure;
  end process;
end architecture;
