-- A watchdog process ends a hung run: the DUT (a handshake that never completes for one request) makes
-- the bench wait for ever, and the watchdog's assert ... severity failure stops the simulation with
-- exit status 1; errors and warnings before it do not stop the run, and nothing runs after it.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal req, ack : std_logic := '0';
  signal id : natural := 0;
  signal progress : natural := 0;
  constant watchdog_limit : time := 200 ns;
begin
  clk <= not clk after 5 ns;

  responder : process (clk)
    variable wait_cycles : natural := 0;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req = '1' and ack = '0' then
        if id /= 3 then
          wait_cycles := wait_cycles + 1;
          if wait_cycles = 2 then
            ack <= '1';
            wait_cycles := 0;
          end if;
        end if;
      end if;
    end if;
  end process;

  main : process
  begin
    for i in 1 to 5 loop
      id <= i;
      req <= '1';
      wait until rising_edge(clk) and ack = '1';
      req <= '0';
      progress <= i;
      report "request " & integer'image(i) & " done";
      assert i /= 2 report "request 2 was slow (not fatal)" severity warning;
      assert i /= 2 report "request 2 checked as an error (not fatal)" severity error;
    end loop;
    report "all requests done" severity note;
    wait;
  end process;

  watchdog : process
  begin
    wait for watchdog_limit;
    assert progress = 5
      report "watchdog: stuck after request " & integer'image(progress) & " at " & time'image(now) &
        ", req " & std_logic'image(req) & " ack " & std_logic'image(ack)
      severity failure;
    report "not reached";
    wait;
  end process;

  late : process
  begin
    wait for watchdog_limit + 1 ns;
    report "this runs after the failure" severity failure;
    wait;
  end process;
end architecture;
