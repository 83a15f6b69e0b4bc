-- Image-kernel style convolution over a true two-dimensional array
-- (natural range <>, natural range <>) and a line buffer kept as an array
-- of arrays; both accessed with attributes over both dimensions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package img_pkg is
  type pixel_matrix is array (natural range <>, natural range <>) of unsigned(7 downto 0);
  type kernel_t is array (0 to 2, 0 to 2) of integer range -8 to 8;
  subtype row_t is std_logic_vector(7 downto 0);
  type row_array is array (natural range <>) of row_t;
  type line_buffer is array (0 to 2) of row_array(0 to 5);
  function convolve (img : pixel_matrix; k : kernel_t; r, c : natural) return integer;
  function transpose (m : pixel_matrix) return pixel_matrix;
end package;

package body img_pkg is
  function convolve (img : pixel_matrix; k : kernel_t; r, c : natural) return integer is
    variable acc : integer := 0;
  begin
    for i in k'range(1) loop
      for j in k'range(2) loop
        acc := acc + k(i, j) * to_integer(img(r + i, c + j));
      end loop;
    end loop;
    return acc;
  end function;

  function transpose (m : pixel_matrix) return pixel_matrix is
    variable t : pixel_matrix(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        t(j, i) := m(i, j);
      end loop;
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.img_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant ROWS : natural := 4;
  constant COLS : natural := 6;
  signal img : pixel_matrix(0 to ROWS - 1, 0 to COLS - 1);
  signal lines : line_buffer;
  constant SHARPEN : kernel_t := ((0, -1, 0), (-1, 5, -1), (0, -1, 0));
  constant BLUR : kernel_t := (others => (others => 1));
begin
  fill : process
  begin
    for r in img'range(1) loop
      for c in img'range(2) loop
        img(r, c) <= to_unsigned((r * r * 37 + c * c * 11 + r * c) mod 256, 8);
      end loop;
    end loop;
    wait;
  end process;

  shift_lines : process (img)
  begin
    for l in lines'range loop
      for c in lines(l)'range loop
        lines(l)(c) <= std_logic_vector(img(l, c));
      end loop;
    end loop;
  end process;

  check : process
    variable t : pixel_matrix(0 to COLS - 1, 0 to ROWS - 1);
    variable sum : integer;
  begin
    wait for 1 ns;
    report "dims " & integer'image(img'length(1)) & "x" & integer'image(img'length(2))
      & " high2 " & integer'image(img'high(2));
    for r in 0 to ROWS - 3 loop
      for c in 0 to COLS - 3 loop
        report "(" & integer'image(r) & "," & integer'image(c) & ") sharpen "
          & integer'image(convolve(img, SHARPEN, r, c)) & " blur " & integer'image(convolve(img, BLUR, r, c) / 9);
      end loop;
    end loop;
    t := transpose(img);
    assert t(5, 3) = img(3, 5) report "transpose broken" severity error;
    report "t'range(1) " & integer'image(t'left(1)) & " to " & integer'image(t'right(1))
      & " t(5,3)=" & integer'image(to_integer(t(5, 3)));
    sum := 0;
    for l in lines'range loop
      for c in lines(l)'range loop
        sum := sum + to_integer(unsigned(lines(l)(c)));
      end loop;
    end loop;
    report "line buffer sum " & integer'image(sum) & " row1 col4 " & to_hstring(lines(1)(4));
    wait;
  end process;
end architecture;
