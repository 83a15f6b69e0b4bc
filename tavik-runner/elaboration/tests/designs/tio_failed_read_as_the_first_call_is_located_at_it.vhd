-- A READ without GOOD that fails as the design's first call (the first location of the whole design):
-- the failure is located at that call, with every code tier, and ends the run.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    variable c : character;
  begin
    l := new string'("");
    read(l, c);
    report "not reached";
    wait;
  end process;
end architecture;
