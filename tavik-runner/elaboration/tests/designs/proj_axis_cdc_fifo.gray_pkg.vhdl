library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function to_gray(b : unsigned) return unsigned;
  function from_gray(g : unsigned) return unsigned;
  -- The gray code of a pointer one wrap ahead: the two top bits inverted.
  function wrapped(g : unsigned) return unsigned;
  function hamming(a, b : unsigned) return natural;
end package;

package body gray_pkg is
  function to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function from_gray(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(g'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function wrapped(g : unsigned) return unsigned is
    variable r : unsigned(g'range) := g;
  begin
    r(g'high)     := not g(g'high);
    r(g'high - 1) := not g(g'high - 1);
    return r;
  end function;

  function hamming(a, b : unsigned) return natural is
    variable n : natural := 0;
    variable d : unsigned(a'length - 1 downto 0) := a xor b;
  begin
    for i in d'range loop
      if d(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;
