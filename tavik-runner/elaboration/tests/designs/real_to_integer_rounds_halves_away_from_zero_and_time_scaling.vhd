entity tb is end entity;
architecture sim of tb is
  type rv is array (natural range <>) of real;
  signal sr : real := 0.0;
begin
  process
    constant vals : rv := (0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, -0.49999999999999994, 2147483647.4, -2147483648.4,
                           2147483646.5, -2147483647.5, 1.0e-300, 123.4999999, -7.5000001, 3.0, -0.0);
    variable v : real;
    variable i : integer;
    variable n : natural;
    variable t : time;
  begin
    for k in vals'range loop
      v := vals(k);
      i := integer(v);
      report "v=" & real'image(v) & " int=" & integer'image(i) & " back=" & real'image(real(i)) & " diff=" & real'image(v - real(i));
    end loop;
    for k in 1 to 5 loop
      v := real(k) * 0.1;
      t := v * 1 ns;
      report "time " & time'image(t) & " " & time'image(1 ns * v) & " " & real'image(real(t / 1 fs)) & " " & time'image(t / v) ;
    end loop;
    for k in 1 to 4 loop
      sr <= real(k) / 3.0;
      wait for 1 ns;
      n := natural(sr * 3.0);
      report "sig " & real'image(sr) & " " & integer'image(n) & " " & boolean'image(sr * 3.0 = real(k));
    end loop;
    wait;
  end process;
end architecture;
