-- A function returns an array of open vectors built from numeric_std results: the element layout comes
-- from a value in the function's frame, and the result keeps it past the return.
library ieee;
use ieee.numeric_std.all;

package lanes is
  type lane_array is array (natural range <>) of unsigned;
  function split_lanes(word : natural) return lane_array;
end package;

package body lanes is
  function split_lanes(word : natural) return lane_array is
  begin
    return (0 => to_unsigned(word mod 4096, 12), 1 => to_unsigned(word / 4096, 12));
  end function;
end package body;

library ieee;
use ieee.numeric_std.all;
use work.lanes.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable lane : lane_array(0 to 1)(11 downto 0);
  begin
    for i in 1 to 3 loop
      lane := split_lanes(i * 4097 + 77);
      report integer'image(to_integer(lane(0))) & " " & integer'image(to_integer(lane(1))) & " " &
             integer'image(split_lanes(i)(1)'left) & " downto " & integer'image(split_lanes(i)(1)'right);
    end loop;
    wait;
  end process;
end architecture;
