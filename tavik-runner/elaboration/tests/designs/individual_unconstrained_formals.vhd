-- Unconstrained array formals associated in parts take the index range that the parts span, in the
-- direction of the index subtype.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  procedure describe(v : std_logic_vector; tag : string) is
  begin
    report tag & ": " & integer'image(v'left) & " " & boolean'image(v'ascending) & " " &
           integer'image(v'right) & " = " & to_string(v);
  end procedure describe;
  procedure fill(v : out bit_vector) is
  begin
    for i in v'range loop
      v(i) := bit'val(i mod 2);
    end loop;
  end procedure fill;
  function count(v : integer_vector) return integer is
  begin
    return v'length * 100 + v(v'low) * 10 + v(v'high);
  end function count;
begin
  process
    variable a, b : bit;
    variable nib : bit_vector(3 downto 0);
    variable q : std_logic := '1';
  begin
    describe(v(3) => '1', v(2) => q, v(0 to 1) => "01", tag => "parts");
    fill(v(0) => a, v(1) => b);
    report "a=" & bit'image(a) & " b=" & bit'image(b);
    fill(v(4 to 7) => nib, v(8) => a);
    report "nib=" & to_string(nib) & " a=" & bit'image(a);
    report "count=" & integer'image(count(v(2) => 4, v(3) => 7));
    wait;
  end process;
end architecture sim;
