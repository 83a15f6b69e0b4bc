-- A positional aggregate of an array type with unconstrained elements that joins arrays of that type whose
-- elements differ in length fails where it is evaluated: the first element gives the element bounds.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  type slv_array is array (natural range <>) of std_logic_vector;

  function width(a : slv_array) return natural is
  begin
    return a(a'left)'length;
  end function;
begin
  process
    variable rows : slv_array(0 to 1)(3 downto 0) := ("1100", "0011");
    variable wide : slv_array(0 to 0)(7 downto 0) := (0 => x"FF");
  begin
    report "same " & integer'image(width(slv_array'(rows, rows)));
    report "other " & integer'image(width(slv_array'(rows, wide)));
    wait;
  end process;
end architecture;
