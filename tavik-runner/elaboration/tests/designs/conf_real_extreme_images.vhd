entity tb is
end entity tb;

architecture sim of tb is
  type reals is array (natural range <>) of real;
  constant vals : reals := (real'high, real'low, 5.0e-324, 2.2250738585072014e-308, 1.0e-5, 123.0e-7, 0.1 + 0.2,
    1.0 / 3.0, 2.0 ** 52, 2.0 ** 53 + 1.0, 9.999999999999999e22, 1.0e21, 1.0e22, -7.0e-1, 4.0e15, 1.0e16);
begin
  process
  begin
    for i in vals'range loop
      report integer'image(i) & ": " & real'image(vals(i));
    end loop;
    report "value " & real'image(real'value("4.9e-324")) & " " & real'image(real'value("1.7976931348623157e308"))
      & " " & real'image(real'value("16#F.F#")) & " " & real'image(real'value("0.000_001"));
    wait;
  end process;
end architecture sim;
