-- The same generics as err_generic_default_index_out_of_range with the first one set by the run to an
-- index in the table's range: the default of the second is taken from the table.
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
