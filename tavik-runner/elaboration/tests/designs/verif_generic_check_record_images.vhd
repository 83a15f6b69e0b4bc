library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rec_pkg is
  type color_t is (red, green, blue);
  type pixel_t is record
    x, y  : natural;
    color : color_t;
    alpha : unsigned(3 downto 0);
  end record;
  function to_string(p : pixel_t) return string;
  function "="(a, b : pixel_t) return boolean;

  procedure check_equal
    generic (type t; function to_str(v : t) return string is <>; function "="(a, b : t) return boolean is <>)
    parameter (got, expected : t; what : string);
end package;

package body rec_pkg is
  function to_string(p : pixel_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & " " & color_t'image(p.color)
      & " a=" & to_hstring(p.alpha) & ")";
  end function;
  -- alpha zero means transparent: colour and alpha of two transparent pixels do not matter
  function "="(a, b : pixel_t) return boolean is
  begin
    if a.alpha = 0 and b.alpha = 0 then
      return a.x = b.x and a.y = b.y;
    end if;
    return a.x = b.x and a.y = b.y and a.color = b.color and a.alpha = b.alpha;
  end function;

  procedure check_equal
    generic (type t; function to_str(v : t) return string is <>; function "="(a, b : t) return boolean is <>)
    parameter (got, expected : t; what : string) is
  begin
    assert got = expected
      report what & ": got " & to_str(got) & " expected " & to_str(expected) severity error;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  procedure check_pixel is new check_equal generic map (t => pixel_t, to_str => to_string);
  function int_str(i : integer) return string is
  begin
    return integer'image(i);
  end function;
  procedure check_int is new check_equal generic map (t => integer, to_str => int_str);
  procedure check_slv is new check_equal generic map (t => std_logic_vector, to_str => to_hstring);

  signal pix : pixel_t := (0, 0, red, x"0");
begin
  process
    variable p : pixel_t;
  begin
    pix <= (3, 4, green, x"F");
    wait for 1 ns;
    check_pixel(pix, (3, 4, green, x"F"), "pixel one");
    check_pixel(pix, (3, 4, blue, x"F"), "pixel colour");
    p := (7, 8, blue, x"0");
    check_pixel(p, (7, 8, red, x"0"), "transparent");
    check_pixel(p, (7, 9, red, x"0"), "transparent moved");
    check_int(pix.x + pix.y, 7, "sum");
    check_int(pix.x * pix.y, 13, "product");
    check_slv(std_logic_vector(pix.alpha) & x"3", x"F3", "slv");
    check_slv(x"AB", x"BA", "slv swapped");
    report "last pixel " & to_string(p);
    wait;
  end process;
end architecture;
