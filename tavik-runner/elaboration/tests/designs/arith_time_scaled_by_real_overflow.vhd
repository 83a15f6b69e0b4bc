-- A TIME scaled by a REAL whose product lies beyond TIME'HIGH overflows; half of TIME'HIGH scaled by 1.5 fits.
entity tb is end;
architecture a of tb is
begin
  process
    variable t : time := time'high / 2;
    variable r : real := 1.5;
  begin
    report "time'high / 2 * 1.5 = " & time'image(t * r);
    r := 2.5;
    t := t * r;
    report "not reached: " & time'image(t);
    wait;
  end process;
end;
