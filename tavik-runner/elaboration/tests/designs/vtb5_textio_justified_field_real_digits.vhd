-- A results table written with textio the way a regression log does: columns with justified and field,
-- reals with a number of digits (and digits 0 for exponent form), times in chosen units, booleans,
-- bit vectors and characters, written to output and echoed in one report.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    type names_t is array (1 to 4) of string(1 to 6);
    constant names : names_t := ("alu   ", "fifo  ", "uart  ", "crc32 ");
    constant rates : real_vector(1 to 4) := (99.5, 100.0, 3.14159265, 0.000123);
    constant ticks : integer_vector(1 to 4) := (12, -3, 123456, 0);
  begin
    write(l, string'("name"), left, 8);
    write(l, string'("ticks"), right, 8);
    write(l, string'("rate"), right, 12);
    write(l, string'("|"), right, 3);
    writeline(output, l);
    for i in names'range loop
      write(l, names(i), left, 8);
      write(l, ticks(i), right, 8);
      write(l, rates(i), right, 12, 3);
      write(l, string'(" |"));
      write(l, rates(i), left, 14, 0);
      write(l, '|');
      writeline(output, l);
    end loop;
    write(l, 1.5 ns, right, 10, ps);
    write(l, 2 us, left, 10, ns);
    write(l, 123 fs);
    write(l, true, right, 7);
    write(l, false, left, 7);
    write(l, bit_vector'("10011"), right, 8);
    write(l, 'c', right, 3);
    write(l, -0.5, right, 0, 4);
    write(l, 1.0e10, left, 0, 2);
    write(l, 6.25e-3);
    writeline(output, l);
    write(l, integer'low);
    write(l, ' ');
    write(l, string'("end"), left, 1);
    report "last line: " & l.all & " (" & integer'image(l'length) & " chars)";
    deallocate(l);
    wait;
  end process;
end architecture;
