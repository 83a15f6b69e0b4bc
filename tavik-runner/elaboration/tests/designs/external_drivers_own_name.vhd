-- One process drives a resolved signal by its own name and by an external name: one driver per element.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;
architecture sim of tb is
  signal s : std_logic := '0';
begin
  b : block
  begin
    p : process
      alias e is <<signal .tb.s : std_logic>>;
    begin
      s <= '1';
      wait for 1 ns;
      report "s=" & std_logic'image(s);
      e <= 'L';
      wait for 1 ns;
      report "s=" & std_logic'image(s);
      s <= 'H';
      e <= 'Z';
      wait for 1 ns;
      report "s=" & std_logic'image(s);
      wait;
    end process;
  end block;
end architecture;
