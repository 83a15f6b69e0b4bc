library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
  generic (TIMEOUT : time := 200 ns; EXPECTED : natural := 4);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal pulses : natural := 0;
  signal busy : std_logic := '0';

  procedure wait_cycles(signal c : in std_logic; n : positive) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end procedure;
begin
  clk <= not clk after 5 ns;

  watchdog : process
  begin
    wait for TIMEOUT;
    report "watchdog expired after " & to_string(TIMEOUT, ns) & " with " & integer'image(pulses) & " pulses" severity error;
    finish(2);
    wait;
  end process;

  producer : process
  begin
    for i in 1 to EXPECTED loop
      wait_cycles(clk, i + 1);
      busy <= '1';
      wait_cycles(clk, 1);
      busy <= '0';
      pulses <= pulses + 1;
    end loop;
    wait;
  end process;

  checker : process
    variable start : time;
    variable seen : natural := 0;
  begin
    wait until busy = '1';
    start := now;
    wait until busy = '0' for 50 ns;
    assert busy = '0' report "busy stuck" severity failure;
    seen := seen + 1;
    report "busy pulse " & integer'image(seen) & " lasted " & to_string(now - start, ns) & " at " & to_string(now, ns);
    if seen = EXPECTED then
      wait for 0 ns;
      report "all pulses seen at " & to_string(now, us) & ", resolution " & to_string(resolution_limit);
      finish;
    end if;
  end process;
end architecture;
