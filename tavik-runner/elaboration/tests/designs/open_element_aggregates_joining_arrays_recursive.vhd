-- Aggregates that join arrays of an array type with unconstrained elements: over a constrained subtype
-- with `others`, between single elements, and in a function that reverses its parameter by recursion.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype four is slv_array(0 to 3);

  procedure show(a : slv_array) is
  begin
    report integer'image(a'left) & " " & integer'image(a'right) & " " & to_string(a(a'left)) & " "
      & to_string(a(a'right));
  end procedure;

  function reversed(a : slv_array) return slv_array is
  begin
    if a'length <= 1 then
      return a;
    end if;
    return (reversed(a(a'left + 1 to a'right)), a(a'left to a'left));
  end function;
begin
  process
    variable rows : slv_array(0 to 1)(3 downto 0) := ("1100", "0011");
  begin
    show(four'(rows, others => x"0"));
    show(four'(x"1", rows, x"2"));
    show(reversed(slv_array'(x"1", x"2", x"3")));
    show(reversed((rows, rows)));
    wait;
  end process;
end architecture;
