-- A generic's default indexes a table with an earlier generic that lies outside the table's range: the
-- elaboration error names the index expression, status 1.
package tables is
  type widths_t is array (0 to 3) of positive;
  constant widths : widths_t := (8, 16, 32, 64);
end package tables;

use work.tables.all;

entity tb is
  generic (mode : natural := 4; width : positive := widths(mode));
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "width=" & integer'image(width);
    wait;
  end process;
end architecture sim;
