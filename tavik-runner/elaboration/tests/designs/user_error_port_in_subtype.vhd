-- A natural input port associated with an integer signal: the actual's values need not fit the port.
entity level_sink is
  port (level : in natural);
end entity level_sink;

architecture rtl of level_sink is
begin
  process (level)
  begin
    report "level " & integer'image(level);
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal count : integer := 3;
begin
  u_sink : entity work.level_sink port map (level => count);

  process
  begin
    wait for 1 ns;
    count <= -1;
    wait;
  end process;
end architecture sim;
