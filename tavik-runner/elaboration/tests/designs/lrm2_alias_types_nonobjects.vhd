-- GHDL 2.0 indexes an alias with bounds of its own of a constant by the constant's bounds when the index is
-- static, against the language; the expected output follows the language.
package colors is
  type color is (red, green, blue);
  function brightest return color;
end package colors;

package body colors is
  function brightest return color is
  begin
    return blue;
  end function;
end package body colors;

entity tb is
end entity tb;

use work.colors;

architecture sim of tb is
  alias hue is colors.color;
  alias rouge is colors.red [return colors.color];
  alias vert is colors.green [return colors.color];
  alias top_color is colors.brightest [return colors.color];
  alias word is bit_vector;
  alias int is integer;
  subtype byte is word(7 downto 0);
  alias ch_a is std.standard.'a' [return character];
  constant mask : byte := x"0F";
  alias low_nibble : bit_vector(3 downto 0) is mask(3 downto 0);
  alias swapped : bit_vector(0 to 7) is mask;
begin
  process
    variable c : hue := rouge;
    variable n : int := hue'pos(vert);
  begin
    assert c = rouge and n = 1;
    c := hue'succ(c);
    assert c = vert;
    assert top_color = hue'high;
    assert hue'image(top_color) = "blue";
    assert ch_a = 'a';
    assert low_nibble = "1111";
    assert swapped(0) = '0' and swapped(7) = '1' and swapped'left = 0;
    report "alias " & hue'image(c) & " " & integer'image(n) & " " & to_string(swapped);
    wait;
  end process;
end architecture sim;
