library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type level_t is (low, mid, high);
  type temp_t is range -50000 to 150000 units
    mc;
    c = 1000 mc;
  end units;
begin
  process
    variable l : line;
  begin
    report "real digits: " & to_string(3.14159, 2) & " " & to_string(-0.5, 3) & " " & to_string(2.0, 0) & " " & to_string(1234.5678, 1);
    report "real format: [" & to_string(3.14159, "%8.3f") & "] [" & to_string(42.0, "%e") & "] [" & to_string(0.125, "%g") & "]";
    report "time unit: " & to_string(1500 ps, ns) & " " & to_string(2 us, ns) & " " & to_string(42 ns, ps) & " " & to_string(1 ms, us);
    report "scalars: " & to_string(42) & " " & to_string(-7) & " " & to_string(true) & " " & to_string('x') & " " & to_string(mid)
      & " " & to_string(1.5 ns) & " " & to_string(3 c) & " " & to_string(bit'('1')) & " " & to_string(std_logic'('Z'));
    report "images: " & level_t'image(high) & " " & temp_t'image(2 c) & " " & character'image('A') & " " & integer'image(integer'low);
    report "values: " & integer'image(integer'value(" 123 ")) & " " & level_t'image(level_t'value("MID")) & " "
      & time'image(time'value("5 ns")) & " " & boolean'image(boolean'value("False"));
    report "vectors: " & to_string(bit_vector'("1010")) & " " & to_hstring(bit_vector'("101011")) & " " & to_ostring(bit_vector'("1010"))
     ;
    report "numeric: " & to_string(to_signed(-3, 6)) & " " & to_hstring(to_signed(-3, 6)) & " " & to_ostring(to_unsigned(9, 7));
    write(l, 3.25, right, 8, 2);
    write(l, '|');
    write(l, -1.0e10);
    write(l, '|');
    write(l, 1.0e-5, left, 12, 6);
    write(l, '|');
    write(l, 45 ns, right, 10, ns);
    write(l, '|');
    write(l, 7 us, left, 0, ns);
    writeline(output, l);
    report "justify: [" & justify("abc", right, 6) & "][" & justify("abc", left, 6) & "][" & justify("abc", right, 0) & "]";
    wait;
  end process;
end architecture;
