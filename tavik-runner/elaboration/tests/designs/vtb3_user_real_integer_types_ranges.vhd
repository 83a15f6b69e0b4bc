-- Scalar types of a bench's own: a floating type with a subtype for a supply rail, an integer type for
-- temperatures indexing an array, a descending integer type for a countdown, their images, 'value, 'pos,
-- 'succ and 'leftof, conversions through REAL, and a conversion out of the floating type's range as the
-- run's error.
entity tb is
end entity;

architecture a of tb is
  type voltage is range -5.0 to 5.0;
  subtype rail is voltage range 0.0 to 3.3;
  type temperature is range -40 to 125;
  type countdown is range 10 downto 0;
  type level_t is array (temperature range <>) of voltage;
  type corner_t is (cold, room, hot);
  type corner_volts_t is array (corner_t) of rail;

  function clamp(v : voltage) return rail is
  begin
    return rail(maximum(0.0, minimum(3.3, v)));
  end function;

  function corner_of(t : temperature) return corner_t is
  begin
    if t < 0 then
      return cold;
    elsif t <= 40 then
      return room;
    end if;
    return hot;
  end function;
begin
  process
    variable v : voltage := 1.25;
    variable r : rail;
    variable t : temperature := 25;
    variable levels : level_t(20 to 23) := (others => 0.5);
    variable sum : voltage := 0.0;
    variable limits : corner_volts_t := (cold => 3.0, room => 3.3, hot => 2.9);
    variable steps : natural := 0;
    variable order : string(1 to 11);
  begin
    r := clamp(v * 4.0);
    report "v " & voltage'image(v) & " clamp " & voltage'image(r) & " high " & voltage'image(rail'high) &
      " low " & voltage'image(voltage'low) & " t " & temperature'image(t + 10) & " pos " &
      integer'image(temperature'pos(-40)) & " value " & voltage'image(voltage'value("-2.5")) & " to_string " &
      to_string(v) & " " & to_string(real(v), 2);
    for i in levels'range loop
      levels(i) := voltage(real(i - 20) * 0.75);
      sum := sum + levels(i);
    end loop;
    report "sum " & voltage'image(sum) & " max " & voltage'image(maximum(levels(20), levels(23))) & " t'succ " &
      temperature'image(temperature'succ(t)) & " range " & integer'image(levels'length);

    -- Corners from temperatures, each with its own rail limit.
    for k in 0 to 5 loop
      t := temperature(-40 + k * 33);
      r := clamp(voltage(3.5 - real(k) * 0.2));
      report "t " & temperature'image(t) & " corner " & corner_t'image(corner_of(t)) & " rail " &
        voltage'image(r) & " within limit " & boolean'image(r <= limits(corner_of(t)));
    end loop;

    -- A descending type: its loop runs from 'left to 'right.
    for c in countdown loop
      if c mod 3 = 0 then
        order(steps + 1) := character'val(character'pos('0') + integer(c) / 3);
        steps := steps + 1;
      end if;
    end loop;
    report "countdown ascending " & boolean'image(countdown'ascending) & " left " & countdown'image(countdown'left) &
      " leftof 5 " & countdown'image(countdown'leftof(5)) & " succ 5 " & countdown'image(countdown'succ(5)) &
      " thirds " & order(1 to steps);

    v := voltage(real(v) * 10.0);
    wait;
  end process;
end architecture;
