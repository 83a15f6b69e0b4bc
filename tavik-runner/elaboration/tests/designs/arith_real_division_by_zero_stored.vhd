-- A REAL division by 0.0 gives no value of REAL: the assignment of the quotient fails.
entity tb is end;
architecture a of tb is
begin
  process
    variable r, z : real := 0.0;
  begin
    z := 4.0;
    r := 1.0 / z;
    report "1.0 / 4.0 = " & real'image(r);
    z := 0.0;
    r := 1.0 / z;
    report "not reached: " & real'image(r);
    wait;
  end process;
end;
