-- Clock generators written as concurrent procedure calls with a period, a duty cycle given as a real
-- and a start phase; two clocks of coprime periods run side by side and a monitor counts their
-- coincident rising edges and logs the first few edge times of each, checking the rounded high times.
library ieee;
use ieee.std_logic_1164.all;

package clocks_pkg is
  procedure clock_gen(signal clk : out std_logic; period : time; duty : real; phase : time; cycles : natural);
end package;

package body clocks_pkg is
  procedure clock_gen(signal clk : out std_logic; period : time; duty : real; phase : time; cycles : natural) is
    constant high_time : time := period * duty;
  begin
    clk <= '0';
    wait for phase;
    for i in 1 to cycles loop
      clk <= '1';
      wait for high_time;
      clk <= '0';
      wait for period - high_time;
    end loop;
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.clocks_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk_a, clk_b : std_logic;
  signal coincident : natural := 0;
begin
  clock_gen(clk_a, 3 ns, 0.333, 0 ns, 21);
  clock_gen(clk_b, 7 ns, 0.5, 1 ns, 9);

  watch_a : process
    variable rise : time;
  begin
    for i in 1 to 3 loop
      wait until rising_edge(clk_a);
      rise := now;
      wait until falling_edge(clk_a);
      report "a high from " & time'image(rise) & " for " & time'image(now - rise);
    end loop;
    wait;
  end process;

  watch_b : process
    variable rise : time;
  begin
    for i in 1 to 2 loop
      wait until rising_edge(clk_b);
      rise := now;
      wait until falling_edge(clk_b);
      report "b high from " & time'image(rise) & " for " & time'image(now - rise);
    end loop;
    wait;
  end process;

  both : process(clk_a, clk_b)
  begin
    if rising_edge(clk_a) and clk_b'event and clk_b = '1' then
      coincident <= coincident + 1;
      report "coincident rising edges at " & time'image(now);
    end if;
  end process;

  final : process
  begin
    wait for 80 ns;
    report "coincident edges " & integer'image(coincident) & " last a event " & time'image(clk_a'last_event) &
      " ago";
    wait;
  end process;
end architecture;
