-- A generic table formatter whose element image is a generic function: its actual is T'IMAGE or a
-- function, and the body takes the length of the image's result.
package column_gp is
  generic (type elem_t; function image (e : elem_t) return string; WIDTH : positive);
  function cell (e : elem_t) return string;
  function fits (e : elem_t) return boolean;
end package;

package body column_gp is
  function fits (e : elem_t) return boolean is
  begin
    return image(e)'length <= WIDTH;
  end function;

  function cell (e : elem_t) return string is
    variable r : string(1 to WIDTH) := (others => ' ');
  begin
    if not fits(e) then
      return (1 to WIDTH => '#');
    end if;
    r(WIDTH - image(e)'length + 1 to WIDTH) := image(e);
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  package int_col is new work.column_gp generic map (elem_t => integer, image => integer'image, WIDTH => 6);
  package real_col is new work.column_gp generic map (elem_t => real, image => real'image, WIDTH => 9);
  package hex_col is new work.column_gp generic map (elem_t => unsigned(11 downto 0), image => to_hstring, WIDTH => 4);
  type row_t is record
    id    : integer;
    gain  : real;
    code  : unsigned(11 downto 0);
  end record;
  type rows_t is array (natural range <>) of row_t;
  constant ROWS : rows_t := ((7, 1.5, x"ABC"), (-1234, -0.25, x"001"), (1234567, 1.0e10, x"FFF"));
begin
  process
  begin
    for i in ROWS'range loop
      report "|" & int_col.cell(ROWS(i).id) & "|" & real_col.cell(ROWS(i).gain) & "|" & hex_col.cell(ROWS(i).code) & "|";
    end loop;
    report "fits " & boolean'image(int_col.fits(123456)) & " " & boolean'image(int_col.fits(-123456));
    wait;
  end process;
end architecture;
