library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal heartbeat : std_logic := '0';
  signal level : integer range 0 to 15 := 0;
  signal kicks : natural := 0;
begin
  clk <= not clk after 5 ns;

  -- Kicks the watchdog with a growing gap until it stops.
  kicker : process
    variable gap : natural := 2;
  begin
    for i in 1 to 6 loop
      for c in 1 to gap loop
        wait until rising_edge(clk);
      end loop;
      heartbeat <= not heartbeat;
      level <= (level + 3) mod 16;
      kicks <= kicks + 1;
      gap := gap * 2;
    end loop;
    wait;
  end process;

  edges : process (heartbeat)
  begin
    if now > 0 ns then
      report "kick " & integer'image(kicks) & ": heartbeat " & std_logic'image(heartbeat'last_value)
        & " -> " & std_logic'image(heartbeat) & ", level was " & integer'image(level'last_value)
        & ", level changed " & to_string(level'last_event, ns) & " ago";
    end if;
    if kicks > 1 then
      report "quiet before for " & to_string(heartbeat'delayed'last_event, ns);
    end if;
  end process;

  watchdog : process
    constant TIMEOUT : time := 250 ns;
  begin
    report "resolution limit " & time'image(std.env.resolution_limit);
    loop
      wait on heartbeat for TIMEOUT;
      if not heartbeat'event then
        report "watchdog expired at " & to_string(now, ns) & " after " & integer'image(kicks) & " kicks"
          severity warning;
        std.env.finish(0);
      end if;
    end loop;
  end process;
end architecture sim;
