-- A watchdog bench built on std.env: it prints the resolution limit, scales its timeouts by it,
-- counts the errors of a checker, and ends the run with stop(0) when the count is zero, before the
-- free-running clock would keep it alive for ever.
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : bit := '0';
  signal count : natural := 0;
  constant period : time := 1000 * resolution_limit;
begin
  clk <= not clk after period / 2;

  counter : process(clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 1;
    end if;
  end process;

  control : process
    variable errors : natural := 0;
  begin
    report "resolution limit " & time'image(resolution_limit) & ", period " & time'image(period);
    for i in 1 to 5 loop
      wait until clk = '1';
      wait for 0 ns;
      if count /= i then
        errors := errors + 1;
      end if;
    end loop;
    report "count " & integer'image(count) & " errors " & integer'image(errors) & " at " & time'image(now);
    if errors = 0 then
      stop(0);
    end if;
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
