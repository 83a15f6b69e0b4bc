-- A recursive function returns records whose open fields come from numeric_std results and 'IMAGE of
-- the frames of its own deeper calls.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type node_t is record
    value : unsigned;
    path : string;
  end record;
begin
  process
    variable depth_seen : natural := 0;
    impure function walk(k : natural) return node_t is
    begin
      depth_seen := depth_seen + 1;
      if k = 0 then
        return (value => to_unsigned(1, 8), path => "r");
      end if;
      return (value => walk(k - 1).value + to_unsigned(k, 8), path => walk(k - 1).path & integer'image(k mod 10));
    end function;
    variable r : node_t(value(7 downto 0), path(1 to 6));
  begin
    r := walk(5);
    report to_string(r.value) & " " & r.path & " " & integer'image(depth_seen);
    report integer'image(walk(3).value'left) & " " & walk(4).path;
    wait;
  end process;
end architecture;
