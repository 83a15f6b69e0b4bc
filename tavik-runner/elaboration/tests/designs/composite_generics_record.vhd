-- A record generic of the top cannot be set by an assignment of the run.
package types is
  type point is record
    x, y : integer;
  end record point;
end package types;

use work.types.all;

entity tb is
  generic (p : point := (1, 2));
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report integer'image(p.x);
    wait;
  end process;
end architecture sim;
