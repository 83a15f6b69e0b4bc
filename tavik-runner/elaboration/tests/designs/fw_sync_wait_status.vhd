-- Synchronisation helpers returning a status: wait for a value with a timeout, wait until a signal has
-- been quiet for a time (from 'last_event), count edges within a window, each giving an enumerated
-- outcome and the time it took through out parameters, tallied by a checker of expected outcomes.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package sync_pkg is
  type wait_status_t is (matched, timed_out, already);

  procedure wait_value(signal s : in std_logic; value : std_logic; timeout : time;
                       status : out wait_status_t; took : out time);
  procedure wait_quiet(signal s : in std_logic_vector; quiet, timeout : time;
                       status : out wait_status_t; took : out time);
  procedure count_edges(signal s : in std_logic; window : time; edges : out natural);
  procedure expect(what : string; status, wanted : wait_status_t; took : time);
end package;

package body sync_pkg is
  procedure wait_value(signal s : in std_logic; value : std_logic; timeout : time;
                       status : out wait_status_t; took : out time) is
    constant start : time := now;
  begin
    if s = value then
      status := already;
      took := 0 ns;
      return;
    end if;
    wait until s = value for timeout;
    took := now - start;
    status := matched when s = value else timed_out;
  end procedure;

  procedure wait_quiet(signal s : in std_logic_vector; quiet, timeout : time;
                       status : out wait_status_t; took : out time) is
    constant start : time := now;
    constant deadline : time := now + timeout;
  begin
    loop
      if s'last_event >= quiet then
        status := matched;
        took := now - start;
        return;
      end if;
      exit when now >= deadline;
      -- wake when the quiet time would be reached, at an event, or at the deadline
      wait on s for minimum(quiet - s'last_event, deadline - now);
    end loop;
    status := timed_out;
    took := now - start;
  end procedure;

  procedure count_edges(signal s : in std_logic; window : time; edges : out natural) is
    constant deadline : time := now + window;
    variable n : natural := 0;
  begin
    while now < deadline loop
      wait until rising_edge(s) for deadline - now;
      if rising_edge(s) then
        n := n + 1;
      end if;
    end loop;
    edges := n;
  end procedure;

  procedure expect(what : string; status, wanted : wait_status_t; took : time) is
    variable l : line;
  begin
    write(l, what & ": " & wait_status_t'image(status) & " after " & to_string(took, ns));
    writeline(output, l);
    assert status = wanted report what & " expected " & wait_status_t'image(wanted) severity error;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.sync_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal busy : std_logic := '1';
  signal bus_data : std_logic_vector(3 downto 0) := "0000";
  signal clocking : boolean := true;
begin
  clk <= not clk after 4 ns when clocking;
  busy <= '0' after 23 ns, '1' after 60 ns;
  bus_data <= "0001" after 35 ns, "0011" after 38 ns, "0111" after 41 ns, "1111" after 52 ns;

  bench : process
    variable st : wait_status_t;
    variable took : time;
    variable edges : natural;
    variable l : line;
  begin
    wait_value(busy, '0', 50 ns, st, took);
    expect("busy low", st, matched, took);
    wait_value(busy, '0', 50 ns, st, took);
    expect("busy low again", st, already, took);
    wait_value(busy, 'Z', 10 ns, st, took);
    expect("busy floating", st, timed_out, took);
    wait for 6 ns;
    wait_quiet(bus_data, 10 ns, 5 ns, st, took);
    expect("bus quiet 10 ns within 5 ns", st, timed_out, took);
    wait_quiet(bus_data, 5 ns, 30 ns, st, took);
    expect("bus quiet 5 ns", st, matched, took);
    count_edges(clk, 40 ns, edges);
    write(l, "edges in 40 ns: " & integer'image(edges) & " at " & time'image(now));
    writeline(output, l);
    clocking <= false;
    wait;
  end process;
end architecture;
