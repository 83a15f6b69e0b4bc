-- Positional aggregates of an array type with unconstrained elements whose associations are arrays of that
-- type join them, without a constrained context: the first element gives the element bounds, the index
-- range counts from the left bound of the index subtype; named range choices with such arrays cover the
-- range from their lowest to their highest choice.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  type slv_array is array (natural range <>) of std_logic_vector;

  procedure show(a : slv_array) is
  begin
    report integer'image(a'left) & " " & integer'image(a'right) & " " & integer'image(a(a'left)'length) & " "
      & to_string(a(a'left)) & " " & to_string(a(a'right));
  end procedure;
begin
  process
    variable rows : slv_array(0 to 1)(3 downto 0) := ("1100", "0011");
    variable none : slv_array(1 to 0)(3 downto 0);
    constant both : slv_array := (rows, rows);
    constant named : slv_array := (0 to 1 => rows, 2 => x"F");
    constant falling : slv_array := (2 to 3 => rows, 0 to 1 => slv_array'(x"1", x"2"));
  begin
    show(both);
    show(slv_array'(rows, x"F"));
    show(slv_array'(x"A", rows, none));
    show(slv_array'(none, rows));
    show(named);
    show(falling);
    report to_string(falling(1)) & " " & to_string(falling(2));
    wait;
  end process;
end architecture;
