-- One generic package with a signal, instantiated as a library unit and in the test bench's architecture:
-- a monitor below the top waits on both, the architecture's through an external name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package level_gp is
  generic (INIT : integer; NAME : string);
  signal level : integer := INIT;
  function describe (v : integer) return string;
end package;

package body level_gp is
  function describe (v : integer) return string is
  begin
    return NAME & "=" & integer'image(v);
  end function;
end package body;

package supply is new work.level_gp generic map (INIT => 3300, NAME => "supply");

entity monitor is
  generic (LIMIT : integer);
end entity;

architecture a of monitor is
begin
  process
    alias load is <<signal .tb.load_pkg.level : integer>>;
    alias rail is work.supply.level;
  begin
    for i in 1 to 3 loop
      wait on load, rail;
      report "monitor: " & work.supply.describe(rail) & " load=" & integer'image(load)
        & " margin " & integer'image(rail - load);
      assert rail - load >= LIMIT report "margin below " & integer'image(LIMIT) severity warning;
    end loop;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  package load_pkg is new work.level_gp generic map (INIT => 0, NAME => "load");
begin
  mon : entity work.monitor generic map (LIMIT => 500);
  process
  begin
    wait for 10 ns;
    load_pkg.level <= 1200;
    wait for 10 ns;
    work.supply.level <= 3000;
    wait for 10 ns;
    load_pkg.level <= 2800;
    wait for 10 ns;
    report load_pkg.describe(load_pkg.level) & " " & work.supply.describe(work.supply.level);
    wait;
  end process;
end architecture;
