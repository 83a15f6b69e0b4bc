entity tb is
end entity tb;

architecture sim of tb is
  type reals is array (natural range <>) of real;
  constant vals : reals := (0.0, 1.0, -1.5, 0.1, 3.14159265358979, 1.0e-10, 6.02e23, -2.5e-300, 1.0e300, 123456.789);
begin
  process
    variable back : real;
    variable ok : natural := 0;
  begin
    for i in vals'range loop
      back := real'value(real'image(vals(i)));
      report "image " & real'image(vals(i));
      if abs (back - vals(i)) <= abs vals(i) * 1.0e-14 then
        ok := ok + 1;
      else
        report "mismatch " & real'image(vals(i)) & " " & real'image(back) severity error;
      end if;
    end loop;
    report "round trips " & integer'image(ok);
    report "value " & real'image(real'value("1_000.5")) & " " & real'image(real'value("2#1.1#e2"))
      & " " & real'image(real'value("  -0.25  ")) & " " & real'image(real'value("1.5E+2"));
    report "attrs " & boolean'image(real'ascending) & " " & boolean'image(real'high > 1.0e300)
      & " " & boolean'image(real'low < -1.0e300);
    wait;
  end process;
end architecture sim;
