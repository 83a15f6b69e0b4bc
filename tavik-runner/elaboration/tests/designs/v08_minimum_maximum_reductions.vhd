-- MINIMUM and MAXIMUM of scalars and of arrays of scalars, and the unary reduction operators of bit,
-- boolean and std_ulogic vectors, on empty arrays too.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type colour is (red, green, blue);
  type colours is array (positive range <>) of colour;
  constant none : integer_vector(1 to 0) := (others => 0);
  constant no_bits : bit_vector(1 to 0) := (others => '0');
  constant no_logic : std_ulogic_vector(1 to 0) := (others => '0');
begin
  process
  begin
    report "scalars " & integer'image(minimum(3, -4)) & " " & integer'image(maximum(3, -4)) & " " &
           real'image(minimum(1.5, 0.25)) & " " & time'image(maximum(1 ns, 999 ps)) & " " &
           colour'image(maximum(red, blue)) & " " & character'image(minimum('z', 'a')) & " " &
           boolean'image(maximum(false, true)) & " " & std_ulogic'image(maximum('0', 'Z'));
    report "arrays " & integer'image(minimum(integer_vector'(5, -1, 9, -1))) & " " &
           integer'image(maximum(integer_vector'(5, -1, 9, 3))) & " " &
           real'image(maximum(real_vector'(0.5, -2.0, 1.25))) & " " &
           time'image(minimum(time_vector'(3 ns, 2 ns, 4 ns))) & " " &
           colour'image(maximum(colours'(green, red, blue, green))) & " " &
           bit'image(minimum(bit_vector'("1101"))) & " " & character'image(maximum(string'("vhdl")));
    -- the minimum of an empty array is the element type's high bound, the maximum its low bound
    report "empty " & integer'image(minimum(none)) & " " & integer'image(maximum(none)) & " " &
           bit'image(minimum(no_bits)) & " " & bit'image(maximum(no_bits));
    -- arrays compare in dictionary order
    report "array order " & to_string(minimum(bit_vector'("110"), bit_vector'("1011"))) & " " &
           maximum(string'("abc"), string'("abd")) & " " & maximum(string'("ab"), string'("abc"));
    report "bit reductions " & bit'image(and "1111") & bit'image(and "1101") & bit'image(or "0000") &
           bit'image(or "0100") & bit'image(xor "0111") & bit'image(xnor "0111") & bit'image(nand "1111") &
           bit'image(nor "0000");
    report "empty reductions " & bit'image(and no_bits) & bit'image(or no_bits) & bit'image(xor no_bits) &
           bit'image(nand no_bits) & " " & std_ulogic'image(and no_logic) & std_ulogic'image(nor no_logic);
    report "boolean " & boolean'image(and boolean_vector'(true, true)) & " " &
           boolean'image(or boolean_vector'(false, false)) & " " & boolean'image(xor boolean_vector'(true, false, true));
    report "logic " & std_ulogic'image(and std_ulogic_vector'("11H1")) & std_ulogic'image(and std_ulogic_vector'("1X0")) &
           std_ulogic'image(and std_ulogic_vector'("1X1")) & std_ulogic'image(or std_ulogic_vector'("0Z0")) &
           std_ulogic'image(or std_ulogic_vector'("0ZH")) & std_ulogic'image(xor std_ulogic_vector'("1L1H")) &
           std_ulogic'image(xor std_ulogic_vector'("1U")) & std_ulogic'image(nor std_ulogic_vector'("LL"));
    wait;
  end process;
end architecture;
