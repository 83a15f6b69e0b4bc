-- Measurement results printed three ways: real'image, to_string(value, digits) and
-- to_string(value, format) with C-style formats, over small, large, negative and integral values,
-- the way a bench writes a report table of ratios and rates.
entity tb is
end entity;

architecture bench of tb is
begin
  process
    constant vals : real_vector := (0.0, 1.0, -1.5, 3.14159265358979, 1.0e-7, 12345678.9, 2.5e20, 0.1, 100.0,
                                    -0.000123456);
  begin
    for i in vals'range loop
      report real'image(vals(i)) & " | " & to_string(vals(i)) & " | " & to_string(vals(i), 3) & " | " &
        to_string(vals(i), 0) & " | " & to_string(vals(i), "%8.2f") & " | " & to_string(vals(i), "%e") & " | " &
        to_string(vals(i), "%g");
    end loop;
    report "realmax-ish " & real'image(1.7976931348623157e308) & " tiny " & real'image(4.9e-324) & " third " &
      real'image(1.0 / 3.0) & " two thirds " & to_string(2.0 / 3.0, 10);
    wait;
  end process;
end architecture;
