-- Instances of one entity whose generate conditions, generic maps and signal defaults take other values in
-- each instance: short-circuit conditions that read other generics by the first one's value, defaults of
-- the same expression over subtypes of other lengths.
library ieee;
use ieee.std_logic_1164.all;
entity node is
  generic (depth : natural; width : positive; pick : natural);
end entity node;
architecture rtl of node is
  signal bits : std_logic_vector(width - 1 downto 0) := (others => '1');
  signal spare : std_logic_vector(3 downto 0) := (others => '1');
begin
  deeper : if depth > 0 generate
    u : entity work.node generic map (depth => depth - 1, width => width + depth, pick => (pick + 1) mod 3);
  end generate;
  chosen : if pick = 0 or width > 4 generate
    process is
    begin
      report node'path_name & " depth " & integer'image(depth) & " width " & integer'image(width) &
             " pick " & integer'image(pick) & " bits " & integer'image(bits'length) & " " & to_string(bits) &
             " spare " & to_string(spare);
      wait;
    end process;
  end generate;
  skipped : if not (pick = 0 or width > 4) and pick > 0 generate
    process is
    begin
      report node'path_name & " skipped, pick " & integer'image(pick) & " width " & integer'image(width);
      wait;
    end process;
  end generate;
end architecture rtl;

entity tb is
end entity tb;
architecture bench of tb is
begin
  a : entity work.node generic map (depth => 3, width => 1, pick => 1);
  b : entity work.node generic map (depth => 2, width => 2, pick => 0);
end architecture bench;
