library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal busy : std_logic := '0';
  signal start : std_logic := '0';
  signal cycles : natural := 0;
  signal done_count : natural := 0;
begin
  clk <= not clk after 5 ns;

  -- DUT: busy for (cycles) clocks after start; cycles=0 means it hangs
  dut : process (clk)
    variable left : integer := -1;
  begin
    if rising_edge(clk) then
      if start = '1' and busy = '0' then
        busy <= '1';
        left := cycles;
      elsif busy = '1' then
        if left = 1 then
          busy <= '0';
          done_count <= done_count + 1;
        end if;
        if left > 0 then
          left := left - 1;
        end if;
      end if;
    end if;
  end process;

  stim : process
  begin
    for n in 3 downto 0 loop
      wait until falling_edge(clk);
      cycles <= n;
      start <= '1';
      wait until falling_edge(clk);
      start <= '0';
      wait until busy = '0' for 100 ns;
      if busy = '1' then
        report "job with " & integer'image(n) & " cycles still busy at " & time'image(now) severity error;
      else
        report "job with " & integer'image(n) & " cycles done at " & time'image(now);
      end if;
    end loop;
    report "stimulus finished" severity note;
    wait;
  end process;

  watchdog : process
  begin
    wait for 300 ns;
    report "watchdog expired with " & integer'image(done_count) & " jobs done" severity failure;
    report "not reached";
    wait;
  end process;

  monitor : process (busy)
  begin
    if busy'event and busy = '0' and now > 0 ns then
      report "busy fell at " & time'image(now) & ", last high for " & time'image(busy'last_event);
    end if;
  end process;
end architecture;
