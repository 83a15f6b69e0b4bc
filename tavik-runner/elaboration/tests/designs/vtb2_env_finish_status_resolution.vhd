-- A watchdog and a sequencer share a done flag; the sequencer ends the
-- run through std.env.finish with a status computed from its checks,
-- after reading resolution_limit and a clock stopped by the flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal count : unsigned(3 downto 0) := (others => '0');
  signal edges : natural := 0;
begin
  clkgen : process
  begin
    while not done loop
      clk <= '1', '0' after 5 ns;
      wait for 10 ns;
    end loop;
    report "clock stopped at " & time'image(now);
    wait;
  end process;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
      edges <= edges + 1;
    end if;
  end process;

  watchdog : process
  begin
    wait for 1 us;
    report "watchdog fired" severity failure;
    wait;
  end process;

  sequencer : process
    variable failures : natural := 0;
  begin
    report "resolution limit " & time'image(resolution_limit);
    assert resolution_limit = 1 fs report "unexpected resolution" severity error;
    for i in 1 to 20 loop
      wait until falling_edge(clk);
      if count /= to_unsigned(i mod 16, 4) then
        failures := failures + 1;
      end if;
    end loop;
    report "count after 20 edges " & to_string(count) & " wrapped once";
    -- the edge count is off by one on purpose: one failure
    if count /= 4 then failures := failures + 1; end if;
    if edges /= 21 then failures := failures + 1; end if;
    done <= true;
    wait for 30 ns;
    report "edges " & integer'image(edges) & ", failures " & integer'image(failures);
    finish(failures + 1);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
