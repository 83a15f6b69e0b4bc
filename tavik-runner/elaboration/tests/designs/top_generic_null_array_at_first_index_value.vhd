-- Empty -g values of array generics whose index subtype's left bound has no predecessor: the null range
-- runs from the successor back to the left bound.
package first_index_arrays is
  type color is (red, green, blue);
  type cvec is array (color range <>) of bit;
  type svec is array (integer range <>) of character;
end package first_index_arrays;

use work.first_index_arrays.all;

entity tb is
  generic (cv : cvec := "1"; sv : svec := "x");
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "cv " & integer'image(cv'length) & " " & color'image(cv'left) & " " & color'image(cv'right);
    report "sv " & integer'image(sv'length) & " " & boolean'image(sv'right = integer'low);
    wait;
  end process;
end architecture sim;
