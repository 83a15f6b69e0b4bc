-- A bench-level physical type for distances (um, mm, m, km) used in a cable-delay model: unit
-- conversions, 'image in the primary unit, 'pos/'val, mixed integer and real scaling, division of two
-- distances, and abs/min/max on the type, feeding a computed propagation delay in time.
entity tb is
end entity;

architecture bench of tb is
  type distance is range 0 to 2_000_000_000
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
      km = 1000 m;
    end units;
  type resistance is range -1_000_000 to 1_000_000
    units
      mohm;
      ohm = 1000 mohm;
      kohm = 1000 ohm;
    end units;
  constant ns_per_m : real := 5.0;
  function delay_of(d : distance) return time is
  begin
    return (real(d / 1 mm) / 1000.0) * ns_per_m * 1 ns;
  end function;
begin
  process
    variable cable : distance := 3 m + 250 mm;
    variable r : resistance := -2 ohm;
  begin
    report "cable " & distance'image(cable) & " = " & integer'image(cable / 1 mm) & " mm, pos " &
      integer'image(distance'pos(cable)) & " val " & distance'image(distance'val(1500));
    report "delay " & time'image(delay_of(cable)) & " for 1 km " & time'image(delay_of(1 km));
    report "scaled " & distance'image(cable * 2) & " " & distance'image(3 * cable) & " " &
      distance'image(cable / 4) & " " & distance'image(cable * 0.5) & " ratio " & integer'image(1 km / cable);
    report "minimum " & distance'image(minimum(cable, 2 m)) & " maximum " & distance'image(maximum(cable, 2 m)) &
      " abs " & resistance'image(abs r) & " neg " & resistance'image(-r) & " high " & distance'image(distance'high);
    report "1.5 ohm " & resistance'image(1.5 ohm) & " 2.0004 ohm " & resistance'image(2.0004 ohm) & " kohm " &
      resistance'image(1 kohm) & " mod " & resistance'image(7 ohm mod 3 ohm) & " rem " &
      resistance'image((-7 ohm) rem 3 ohm);
    report "value " & distance'image(distance'value("12 mm")) & " " & resistance'image(resistance'value("-3 OHM"));
    cable := cable * 1000;
    report "long cable " & distance'image(cable);
    cable := cable * 1000;
    report "not reached " & distance'image(cable);
    wait;
  end process;
end architecture;
