-- real'image over a table of magnitudes and fractions, and real'value reading the images back.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    type real_array is array (natural range <>) of real;
    variable values : real_array(0 to 23) := (1.0e15, 1.0e16, 1.0e17, 123456789012.0, 0.000001, -0.0,
      1.0 / 3.0, 2.0 / 3.0, 1.0e-5, 9.999999e-5, 0.5, 100.0, 1000000.0, 1.5e300, -2.2250738585072014e-308,
      4.9e-324, 12345.678, 0.1 + 0.2, 1.0e22, 1.0e23, 7.0e-1, 65536.0, 3.0e-3, -1.0e-1);
    variable back : real;
  begin
    for i in values'range loop
      back := real'value(real'image(values(i)));
      report real'image(values(i)) & " " & to_string(values(i)) & " round trip " & boolean'image(back = values(i));
    end loop;
    wait;
  end process;
end architecture sim;
