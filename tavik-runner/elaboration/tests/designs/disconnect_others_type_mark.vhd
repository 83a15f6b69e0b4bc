library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal g1 : boolean := true;
  signal lo : std_logic bus;
  disconnect others : std_logic after 4 ns;
begin
  blk : block (g1)
  begin
    lo <= guarded '0' after 1 ns;
  end block;
  g1 <= false after 10 ns;
  mon : process (lo)
  begin
    report "lo=" & std_logic'image(lo);
  end process;
end architecture sim;
