entity tb is
end entity tb;

architecture sim of tb is
  signal tick : natural := 0;
begin
  tick <= tick + 1 after 3 ns when tick < 100;

  watcher : postponed process (tick)
    procedure halt_when (constant limit : natural) is
    begin
      if tick = limit then
        report "stopping at " & time'image(now) & " resolution " & time'image(std.env.resolution_limit);
        std.env.stop;
      end if;
    end procedure;
  begin
    halt_when(4);
  end process;

  other : process (tick)
  begin
    report "tick " & integer'image(tick);
  end process;
end architecture sim;
