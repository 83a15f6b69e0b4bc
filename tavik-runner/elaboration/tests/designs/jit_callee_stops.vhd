-- A procedure that waits and then stops the run from inside a loop of the process that called it.
library ieee;
use ieee.std_logic_1164.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : natural := 0;

  procedure finish_after(signal c : in std_logic; n : natural; limit : natural; seen : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
    if seen >= limit then
      report "stopping at " & integer'image(seen);
      stop(3);
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then count <= count + 1; end if;
  end process;

  main : process
  begin
    for i in 1 to 100 loop
      finish_after(clk, 2, 7, i);
      report "round " & integer'image(i) & " count=" & integer'image(count);
    end loop;
    wait;
  end process;
end;
