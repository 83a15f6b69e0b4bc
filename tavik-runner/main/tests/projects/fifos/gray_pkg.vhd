library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function bin_to_gray(b : unsigned) return unsigned;
  function gray_to_bin(g : unsigned) return unsigned;
  function clog2(n : positive) return natural;
end package gray_pkg;

package body gray_pkg is
  function bin_to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function gray_to_bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
end package body gray_pkg;
