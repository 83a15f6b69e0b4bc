entity mon is
  port (clk : in bit; d : in integer);
begin
  check : postponed assert d >= 0 report "negative d " & integer'image(d) severity warning;
  watcher : process (clk)
  begin
    if clk'event and clk = '1' then
      report "entity process sees d " & integer'image(d);
    end if;
  end process watcher;
end entity mon;

architecture empty of mon is
begin
end architecture empty;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal d : integer := 0;
  signal total : integer := 0;
  procedure accumulate (signal x : in integer; signal c : in bit; signal acc : inout integer) is
  begin
    if c'event and c = '1' then
      acc <= acc + x;
    end if;
  end procedure accumulate;
  procedure show (constant tag : in string; signal x : in integer) is
  begin
    report tag & " " & integer'image(x) & " at " & time'image(now);
  end procedure show;
begin
  u : entity work.mon port map (clk => clk, d => d);
  accumulate(d, clk, total);
  late : postponed show("postponed total", total);
  clk <= not clk after 5 ns when now < 30 ns;
  process
  begin
    d <= 3;
    wait for 7 ns;
    d <= -2;
    wait for 10 ns;
    d <= 4;
    wait;
  end process;
end architecture sim;
