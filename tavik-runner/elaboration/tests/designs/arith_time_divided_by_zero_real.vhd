-- A TIME divided by the REAL 0.0 is a division by zero.
entity tb is end;
architecture a of tb is
begin
  process
    variable t : time := 1 ns;
    variable r : real := 4.0;
  begin
    report "1 ns / 4.0 = " & time'image(t / r);
    r := 0.0;
    t := t / r;
    report "not reached: " & time'image(t);
    wait;
  end process;
end;
