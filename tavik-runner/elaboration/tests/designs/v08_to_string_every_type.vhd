-- TO_STRING, TO_HSTRING and TO_OSTRING of the predefined scalar and vector types and of the IEEE types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type colour is (red, \Green\, 'c');
  type distance is range 0 to 1e6 units mm; m = 1000 mm; end units;
begin
  process
  begin
    report "scalars " & to_string(true) & " " & to_string(bit'('1')) & " " & to_string(character'('q')) & " " &
           to_string(-42) & " " & to_string(integer'low) & " " & to_string(note) & " " & to_string(failure) &
           " " & to_string(\Green\) & " " & to_string(colour'('c')) & " " & to_string(std_ulogic'('Z'));
    report "physical " & to_string(5 ns) & " " & to_string(1500 ps) & " " & to_string(3 m) & " " &
           to_string(7 mm) & " " & to_string(-2 us) & " units " & to_string(1500 ps, ns) & " " &
           to_string(2 ms, us) & " " & to_string(1 hr, min);
    report "real " & to_string(1.5) & " " & to_string(-0.25) & " " & to_string(1.0e10) & " digits " &
           to_string(3.14159, 2) & " " & to_string(2.5, 0) & " " & to_string(-1.0, 3) & " format " &
           to_string(3.14159, "%8.3f") & "|" & to_string(255.0, "%e") & "|" & to_string(0.5, "%g");
    report "bit_vector " & to_string(bit_vector'("0110")) & " h " & to_hstring(bit_vector'("110101")) & " o " &
           to_ostring(bit_vector'("110101")) & " h9 " & to_hstring(bit_vector'("111111111")) & " empty[" &
           to_string(bit_vector'("")) & to_hstring(bit_vector'("")) & "]";
    report "std_ulogic_vector " & to_string(std_ulogic_vector'("UX01ZWLH-")) & " h " &
           to_hstring(std_ulogic_vector'("1010ZZZZ")) & " " & to_hstring(std_ulogic_vector'("10X1")) & " o " &
           to_ostring(std_ulogic_vector'("01X111")) & " " & to_hstring(std_ulogic_vector'("LHHH")) & " " &
           to_hstring(std_ulogic_vector'("--1")) & " " & to_ostring(std_ulogic_vector'("ZZZZ"));
    report "numeric " & to_string(unsigned'("1001")) & " " & to_hstring(signed'("1001")) & " " &
           to_ostring(signed'("1001")) & " " & to_hstring(unsigned'("1001")) & " " &
           ieee.numeric_bit.to_string(ieee.numeric_bit.unsigned'("11")) & " " & ieee.numeric_bit.to_hstring(ieee.numeric_bit.signed'("10001"));
    wait;
  end process;
end architecture;
