entity tb is
end entity tb;

architecture sim of tb is
  type weekday is (mon, tue, wed, thu, fri, sat, sun);
  subtype workday is weekday range mon to fri;
  subtype weekend is weekday range sat to sun;
  type level is range 10 downto -10;
  subtype small is integer range -3 to 3;
  type mass is range 0 to 1e9 units
    mg;
    g = 1000 mg;
    kg = 1000 g;
  end units;

  function describe(d : weekday) return string is
  begin
    if d >= workday'low and d <= workday'high then
      return weekday'image(d) & " is a workday";
    else
      return weekday'image(d) & " is weekend";
    end if;
  end function describe;
begin
  process
    variable d : weekday := workday'low;
    variable m : mass;
    variable n : natural := 0;
  begin
    report "workday " & weekday'image(workday'left) & " to " & weekday'image(workday'right)
      & ", weekend starts " & weekday'image(weekend'low) & ", pos " & integer'image(weekend'pos(weekend'low));
    loop
      if d /= sun then
        report describe(d) & ", next " & weekday'image(weekday'rightof(d));
      else
        report describe(d) & ", the last";
      end if;
      exit when d = weekday'high;
      d := weekday'succ(d);
    end loop;
    report "pred(sun) = " & weekday'image(weekday'pred(sun)) & ", leftof(tue) = " & weekday'image(weekday'leftof(tue))
      & ", val(3) = " & weekday'image(weekday'val(3));
    report "level left " & level'image(level'left) & " right " & level'image(level'right)
      & " low " & level'image(level'low) & " ascending " & boolean'image(level'ascending)
      & " succ(0) " & level'image(level'succ(0)) & " leftof(0) " & level'image(level'leftof(0));
    for l in level range 2 downto -2 loop
      n := n + 1;
    end loop;
    report "loop ran " & integer'image(n) & " times";
    for i in small'high downto small'low loop
      next when i mod 2 /= 0;
      report "small " & integer'image(i);
    end loop;
    report "small'length is not defined for scalars, range has " & integer'image(small'high - small'low + 1) & " values";
    m := 2 kg + 350 g;
    report "mass " & mass'image(m) & " = " & integer'image(m / g) & " g, pos " & integer'image(mass'pos(m));
    report "mass val " & mass'image(mass'val(5000)) & ", kg'image " & mass'image(1 kg);
    report "boolean'high " & boolean'image(boolean'high) & ", character'val(65) " & character'image(character'val(65))
      & ", severity " & severity_level'image(severity_level'succ(warning));
    wait;
  end process;
end architecture sim;
