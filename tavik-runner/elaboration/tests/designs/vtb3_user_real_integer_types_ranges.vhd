-- Scalar types of a bench's own: a floating type with a subtype for a supply rail, an integer type for
-- temperatures indexing an array, their images, 'value, 'pos and 'succ, conversions through REAL, and a
-- conversion out of the floating type's range as the run's error.
entity tb is end entity;
architecture a of tb is
  type voltage is range -5.0 to 5.0;
  subtype rail is voltage range 0.0 to 3.3;
  type temperature is range -40 to 125;
  type level_t is array (temperature range <>) of voltage;
  function clamp(v : voltage) return rail is
  begin
    return rail(maximum(0.0, minimum(3.3, v)));
  end function;
begin
  process
    variable v : voltage := 1.25;
    variable r : rail;
    variable t : temperature := 25;
    variable levels : level_t(20 to 23) := (others => 0.5);
    variable sum : voltage := 0.0;
  begin
    r := clamp(v * 4.0);
    report "v " & voltage'image(v) & " clamp " & voltage'image(r) & " high " & voltage'image(rail'high) &
      " low " & voltage'image(voltage'low) & " t " & temperature'image(t + 10) & " pos " & integer'image(temperature'pos(-40)) &
      " value " & voltage'image(voltage'value("-2.5")) & " to_string " & to_string(v) & " " & to_string(real(v), 2);
    for i in levels'range loop
      levels(i) := voltage(real(i - 20) * 0.75);
      sum := sum + levels(i);
    end loop;
    report "sum " & voltage'image(sum) & " max " & voltage'image(maximum(levels(20), levels(23))) & " t'succ " & temperature'image(temperature'succ(t)) & " range " & integer'image(levels'length);
    v := voltage(real(v) * 10.0);
    wait;
  end process;
end architecture;
