use std.env.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal ticks : natural := 0;
begin
  ticks <= ticks + 1 after 1 ns when ticks < 1000;

  process
  begin
    wait until ticks = 3;
    report "stopping at " & time'image(now) & " after " & integer'image(ticks) & " ticks, resolution " & time'image(resolution_limit);
    stop(5);
    report "not reached" severity failure;
    wait;
  end process;

  late : process
  begin
    wait for 10 ns;
    report "ran past the stop" severity failure;
    wait;
  end process;
end architecture sim;
