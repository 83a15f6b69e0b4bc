-- BFM procedures in a package taking signal parameters: a wait for an edge with a timeout that reads
-- 'event and 'last_value of its in parameter, a pulse generator that reads back 'driving_value of its
-- out parameter, and a procedure that measures a pulse with now and 'last_event; called from a process and as
-- a concurrent procedure call.
library ieee;
use ieee.std_logic_1164.all;

package bfm_pkg is
  procedure wait_edge(signal s : in std_logic; timeout : time; found : out boolean);
  procedure pulse(signal s : out std_logic; width : time; count : positive);
  procedure measure(signal s : in std_logic; signal width : out time);
end package;

package body bfm_pkg is
  procedure wait_edge(signal s : in std_logic; timeout : time; found : out boolean) is
  begin
    wait until s'event and s = '1' for timeout;
    found := s'event;
    if s'event then
      report "edge from " & std_logic'image(s'last_value) & " at " & time'image(now);
    else
      report "no edge within " & time'image(timeout) & " at " & time'image(now);
    end if;
  end procedure;

  procedure pulse(signal s : out std_logic; width : time; count : positive) is
  begin
    for i in 1 to count loop
      s <= '1';
      wait for width;
      report "pulse " & integer'image(i) & " high, driving " & std_logic'image(s'driving_value);
      s <= '0';
      wait for width;
    end loop;
  end procedure;

  procedure measure(signal s : in std_logic; signal width : out time) is
    variable rise : time;
  begin
    loop
      wait until rising_edge(s);
      rise := now;
      wait until falling_edge(s);
      width <= now - rise;
      report "fall after " & time'image(s'last_event) & " quiet, rise " & time'image(rise);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bfm_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal line_s : std_logic := '0';
  signal width : time := 0 ns;
begin
  measure(line_s, width);

  driver : process
  begin
    wait for 5 ns;
    pulse(line_s, 3 ns, 2);
    wait for 20 ns;
    pulse(line_s, 7 ns, 1);
    wait;
  end process;

  watcher : process
    variable found : boolean;
  begin
    for i in 1 to 4 loop
      wait_edge(line_s, 10 ns, found);
    end loop;
    report "last measured width " & time'image(width);
    wait;
  end process;

  log_width : process(width)
  begin
    report "width " & time'image(width);
  end process;
end architecture;
