library ip;
use ip.comps_pkg.all;
entity tb is
end entity tb;
architecture sim of tb is
  signal a, y : integer := 0;
begin
  u : scaler port map (a => a, y => y);
  process
  begin
    a <= 5;
    wait for 1 ns;
    report "y=" & integer'image(y);
    wait;
  end process;
end architecture sim;
