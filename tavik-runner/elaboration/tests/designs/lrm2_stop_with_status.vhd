entity tb is
end entity tb;

architecture sim of tb is
  signal tick : natural := 0;
begin
  tick <= tick + 1 after 1 ns when tick < 100;
  process (tick)
  begin
    if tick = 5 then
      report "stopping at " & integer'image(tick) severity warning;
      std.env.stop(3);
    end if;
  end process;
end architecture sim;
