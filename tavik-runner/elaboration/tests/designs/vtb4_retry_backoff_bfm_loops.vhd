-- A request BFM with retries and exponential back-off: a procedure in a package loops over attempts,
-- waits for a grant with a per-attempt timeout, returns early from inside the loop on success, counts
-- attempts through an inout variable parameter, and gives up after a limit; a flaky responder grants
-- only every third request, and a while loop in the bench drives requests until a budget of time runs out.
library ieee;
use ieee.std_logic_1164.all;

package retry_pkg is
  procedure request_with_retry(signal req : out std_logic; signal gnt : in std_logic; max_attempts : positive;
                               first_timeout : time; variable attempts : inout natural; ok : out boolean);
end package;

package body retry_pkg is
  procedure request_with_retry(signal req : out std_logic; signal gnt : in std_logic; max_attempts : positive;
                               first_timeout : time; variable attempts : inout natural; ok : out boolean) is
    variable timeout : time := first_timeout;
  begin
    ok := false;
    for attempt in 1 to max_attempts loop
      attempts := attempts + 1;
      req <= '1';
      wait until gnt = '1' for timeout;
      req <= '0';
      if gnt = '1' then
        ok := true;
        wait until gnt = '0';
        return;
      end if;
      wait for timeout;
      timeout := timeout * 2;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.retry_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal req, gnt : std_logic := '0';
begin
  responder : process
    variable seen : natural := 0;
  begin
    wait until req = '1';
    seen := seen + 1;
    if seen mod 3 = 0 then
      wait for 3 ns;
      gnt <= '1';
      wait until req = '0';
      gnt <= '0';
    else
      wait until req = '0';
    end if;
  end process;

  main : process
    variable attempts, total_attempts, successes, failures : natural := 0;
    variable ok : boolean;
    variable n : natural := 0;
  begin
    while now < 400 ns loop
      n := n + 1;
      attempts := 0;
      request_with_retry(req, gnt, 2 + n mod 2, 5 ns, attempts, ok);
      total_attempts := total_attempts + attempts;
      if ok then
        successes := successes + 1;
      else
        failures := failures + 1;
      end if;
      report "request " & integer'image(n) & ": " & boolean'image(ok) & " after " & integer'image(attempts) &
        " attempts at " & time'image(now);
      next when ok;
      wait for 10 ns;
    end loop;
    report integer'image(successes) & " granted, " & integer'image(failures) & " given up, " &
      integer'image(total_attempts) & " attempts in all";
    wait;
  end process;
end architecture;
