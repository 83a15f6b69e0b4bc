-- Physical types of their own: units, arithmetic with integers and reals, 'POS, 'VAL, 'IMAGE, 'VALUE, MOD and REM.
entity tb is end;
architecture a of tb is
  type distance is range 0 to 1e15 units
    um; mm = 1000 um; cm = 10 mm; m = 100 cm; km = 1000 m;
  end units;
  type resistance is range 0 to 1e9 units ohm; kohm = 1000 ohm; mohm = 1000 kohm; end units;
begin
  process
    variable d : distance := 3 km + 25 m;
    variable r : resistance;
  begin
    report "d=" & distance'image(d);
    report "pos=" & integer'image(distance'pos(25 cm));
    report "val=" & distance'image(distance'val(1500));
    report "div=" & integer'image(d / m);
    report "mul=" & distance'image(2 * cm * 3);
    report "realmul=" & distance'image(1.5 * mm);
    r := 4.7 kohm;
    report "r=" & resistance'image(r);
    report "ratio=" & integer'image(r / ohm);
    report "abs=" & distance'image(abs (d - 3 km));
    report "low=" & distance'image(distance'low) & " high=" & distance'image(distance'high);
    report "val2=" & distance'image(distance'value("12 cm"));
    report "val3=" & distance'image(distance'value(" 7   KM "));
    report "succ=" & distance'image(distance'succ(1 mm));
    report "lt=" & boolean'image(1 m < 101 cm);
    report "mod=" & distance'image(d mod 7 m) & " rem=" & distance'image(d rem 7 m);
    wait;
  end process;
end;
