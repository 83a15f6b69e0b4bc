-- Printing measured values with a fixed number of digits, where binary rounding shows: values that
-- sit exactly or nearly on a half in decimal (2.675, 0.125, 1.005, -0.5), very large and very small
-- magnitudes, and integral reals, written with textio write and digits 0 to 3, and with 'image.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    constant vals : real_vector := (2.675, 0.125, 1.005, -0.5, 0.05, 999.9995, 1.0e15, 1.5e-10, 123.0, -1.0e-300,
                                    5.0e-5, 9.99e22);
  begin
    for i in vals'range loop
      write(l, real'image(vals(i)), left, 24);
      for d in 0 to 3 loop
        write(l, vals(i), right, 26, d);
      end loop;
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
