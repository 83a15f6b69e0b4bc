library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  type distance is range -1_000_000 to 1_000_000 units
    um; mm = 1000 um; cm = 10 mm; m = 100 cm;
  end units;
begin
  process
    variable l : line;
    constant vals : real_vector := (0.0, 1.0, -1.0, 0.5, 3.14159265358979, 1.0e-5, 123456.789, -2.5e20, 1.0/3.0, 100.0);
  begin
    for i in vals'range loop
      write(l, to_string(vals(i)) & " | " & to_string(vals(i), 3) & " | " & real'image(vals(i)) & " | ");
      write(l, vals(i), right, 14, 4);
      writeline(output, l);
    end loop;
    report "math " & to_string(sqrt(2.0), 6) & " " & to_string(exp(1.0), 5) & " " & to_string(log(10.0), 4) & " " &
           to_string(sin(MATH_PI / 6.0), 6) & " " & to_string(arctan(1.0, 1.0), 6) & " " & to_string(ceil(-2.5), 1) & " " &
           to_string(round(2.5), 1) & " " & to_string(trunc(-2.7), 1) & " " & to_string(realmax(1.0, 2.0), 1) & " " &
           to_string(5.5 mod 2.0, 2) & " " & to_string(2.0 ** 10, 0) & " " & to_string(log2(1024.0), 2);
    report "phys " & distance'image(1 m + 3 mm) & " " & distance'image(-25 cm) & " " & to_string(2 cm) & " " &
           integer'image(distance'pos(1 mm)) & " " & distance'image(distance'high) & " " & distance'image(distance'value("42 mm"));
    report "time to_string " & to_string(1234 ps, ns) & " " & to_string(5 ns, ps) & " " & to_string(1 sec, ms) & " " & to_string(-3 us, ns);
    report "time math " & time'image(10 ns / 3) & " " & integer'image(10 ns / 3 ns) & " " & time'image(2.5 * 4 ns) & " " & time'image(abs(-7 ps)) & " " &
           time'image(1 ns mod 300 ps) & " " & time'image(-1 ns rem 300 ps);
    report "int image " & integer'image(-0) & " " & integer'image(16#7FFF_FFFF#) & " " & integer'image(2#1010#) & " " & integer'image(8#777#) &
           " " & integer'image(1E3) & " " & integer'image(integer'low);
    report "bool/char " & boolean'image(false) & " " & character'image(character'val(65)) & " " & character'image(' ') & " " & bit'image('0');
    wait;
  end process;
end architecture;
