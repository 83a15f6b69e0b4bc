-- A table of numeric_std operations over vectors holding every std_logic value: shifts and rotates by
-- positive and negative counts, resize, comparisons of different lengths, matching operators, to_01,
-- std_match, the find functions, and the std_logic_1164 logic operators.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type vector_list is array (natural range <>) of std_logic_vector(4 downto 0);
  constant vectors : vector_list := ("01101", "1H0L1", "10X01", "0-110", "UUUUU", "11111", "Z0W01", "10000");
begin
  process
    variable l : line;
    variable u : unsigned(4 downto 0);
    variable s : signed(4 downto 0);
    variable o : unsigned(2 downto 0) := "H1L";
  begin
    for i in vectors'range loop
      u := unsigned(vectors(i));
      s := signed(vectors(i));
      write(l, to_string(vectors(i)) & ":");
      for k in -6 to 6 loop
        write(l, " " & to_string(u sll k) & "/" & to_string(s sra k) & "/" & to_string(u rol k) & "/" & to_string(s sla k));
      end loop;
      writeline(output, l);
      write(l, string'("  shifts:"));
      for k in 0 to 6 loop
        write(l, " " & to_string(shift_left(u, k)) & "/" & to_string(shift_right(s, k)) & "/" & to_string(rotate_right(s, k)));
      end loop;
      writeline(output, l);
      write(l, "  resize: " & to_string(resize(u, 3)) & " " & to_string(resize(u, 8)) & " " & to_string(resize(s, 3))
        & " " & to_string(resize(s, 8)) & " to_01 " & to_string(to_01(u)) & " " & to_string(to_01(s, 'X')));
      writeline(output, l);
      write(l, "  match: " & to_string(u ?= o) & to_string(u ?/= o) & to_string(s ?< signed(o)) & to_string(u ?>= o)
        & " std_match " & boolean'image(std_match(u, "01101")) & " " & boolean'image(std_match(vectors(i), "-1-0-"))
        & " find " & integer'image(find_leftmost(u, '1')) & " " & integer'image(find_rightmost(s, '0'))
        & " " & integer'image(find_leftmost(u, '-')));
      writeline(output, l);
      write(l, "  logic: " & to_string(vectors(i) and "1Z0X1") & " " & to_string(vectors(i) nor "01HL-")
        & " " & to_string(not vectors(i)) & " " & to_string(vectors(i) xnor "U1W0H") & " reduce "
        & to_string(and vectors(i)) & to_string(nand u) & to_string(xor s) & to_string(nor vectors(i)));
      writeline(output, l);
      write(l, "  arith: " & to_string(u + o) & " " & to_string(s - signed(o)) & " " & to_string(u * o) & " "
        & to_string(-s) & " " & to_string(abs s) & " " & to_string(u + '1') & " " & to_string('1' - s));
      writeline(output, l);
    end loop;
    for i in vectors'range loop
      for j in vectors'range loop
        u := unsigned(vectors(i));
        write(l, to_string(vectors(i)) & " vs " & to_string(vectors(j)) & ": "
          & boolean'image(u < unsigned(vectors(j)(3 downto 0))) & " "
          & boolean'image(signed(vectors(i)) >= signed(vectors(j)(2 downto 0))) & " "
          & boolean'image(u = unsigned(vectors(j))) & " " & boolean'image(signed(vectors(i)) /= signed(vectors(j)))
          & " " & boolean'image(u > 9) & " " & boolean'image(-3 <= signed(vectors(j))));
        writeline(output, l);
      end loop;
    end loop;
    wait;
  end process;
end architecture sim;
