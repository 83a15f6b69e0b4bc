-- std.env.stop called from a procedure three calls deep, inside a loop of a function-driven
-- checker; statements after the call do not run, and other processes see no later time.
use std.env.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : natural := 0;

  procedure give_up(code : integer; why : string) is
  begin
    report "stopping: " & why & " (code " & integer'image(code) & ")" severity warning;
    stop(code);
    report "after stop, never seen" severity failure;
  end procedure;

  procedure check_limit(n, limit : natural) is
  begin
    if n >= limit then
      give_up(n - limit + 3, "count " & integer'image(n) & " reached " & integer'image(limit));
    end if;
  end procedure;

  procedure step(signal c : inout natural; limit : natural) is
  begin
    check_limit(c, limit);
    c <= c + 1;
  end procedure;
begin
  counter : process
  begin
    for i in 1 to 100 loop
      wait for 10 ns;
      step(count, 4);
    end loop;
    report "loop finished, never seen" severity failure;
    wait;
  end process;

  watcher : process
  begin
    wait on count;
    report "count " & integer'image(count) & " at " & time'image(now);
  end process;

  late : process
  begin
    wait for 55 ns;
    report "late process, never seen" severity failure;
    wait;
  end process;
end architecture;
