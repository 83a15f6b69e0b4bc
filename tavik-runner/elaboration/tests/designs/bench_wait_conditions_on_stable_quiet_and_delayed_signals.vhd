-- Waits whose conditions read 'STABLE, 'QUIET and 'DELAYED: a change inside the window restarts it, so each wait ends at the last change plus the window.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal busy : std_logic := '0';
  signal clk : std_logic := '0';
  signal run : boolean := true;
begin
  clk <= not clk after 4 ns when run;
  stim : process
  begin
    for i in 1 to 5 loop
      wait for i * 2 ns;
      d <= d(2 downto 0) & not d(3);
    end loop;
    busy <= '1', '0' after 13 ns;
    wait;
  end process;
  waiter : process
    variable t0 : time;
  begin
    wait until d'stable(5 ns) and d /= "0000" for 100 ns;
    report "d settled: " & to_string(d) & " at " & time'image(now) & " last_event " & time'image(d'last_event);
    t0 := now;
    wait until d'quiet(3 ns) and busy = '0' and busy'last_event > 10 ns for 50 ns;
    report "busy done at " & time'image(now) & " waited " & time'image(now - t0);
    wait until rising_edge(clk) and clk'delayed(1 ns) = '0' and busy'stable(20 ns);
    report "clk edge with stable busy at " & time'image(now);
    wait until d'delayed(10 ns) = d for 20 ns;
    report "delayed equal at " & time'image(now) & " " & to_string(d'delayed(10 ns));
    run <= false;
    wait;
  end process;
end architecture;
