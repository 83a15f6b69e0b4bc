-- 'IMAGE, TO_STRING and 'VALUE of every scalar kind, at analysis time and at run time: integers at the
-- ends of their range, reals at their extremes and denormals (shortest digits that read back), fixed and
-- C-style forms, times in each unit and TO_STRING in a unit (an exact fraction), user physical types,
-- enumerations with character literals and extended identifiers, based literals and blanks in 'VALUE.
-- Checked against GHDL, whose own faults are the only differences: denormals and 9007199254740993.0 read
-- wrongly, 2 hr in min as 72 min, 1 ns in min cut short, 8#777#E1 refused; reports print Latin-1 as UTF-8.
entity tb is end;
architecture a of tb is
  type color is (red, 'x', \Ext Id\, green, ''', \a\\b\);
  type small is range -5 to 5;
  type dist is range 0 to 1000000000 units um; mm = 1000 um; m = 1000 mm; end units;
  impure function v(t : string) return string is begin return t; end;
begin
  process
    variable one : real := 1.0;
    variable k : integer := 1;
    variable d : dist := 2 m;
    variable r : real;
  begin
    report integer'image(integer'low) & " " & integer'image(integer'high * k) & " " & small'image(small'low);
    report real'image(0.0) & " " & real'image(-0.0 * one) & " " & real'image(1.0e-300 * one) & " " & real'image(1.0e300)
      & " " & real'image(0.1 * one) & " " & real'image(one / 3.0);
    report real'image(real'high * one) & " " & real'image(real'low) & " " & real'image(4.9e-324 * one)
      & " " & real'image(1.0e-310 * one) & " " & real'image(9007199254740993.0 * one);
    report real'image(1.0e21 * one) & " " & real'image(1.0e16) & " " & real'image(1.0e-5 * one) & " " & real'image(123.456 * one);
    report to_string(-0.0 * one) & " " & to_string(3.14159 * one, 2) & " " & to_string(2.0 * one, 0) & " " & to_string(-1.5 * one, 3)
      & " " & to_string(one / 3.0, 20) & " " & to_string(-1.0e-20 * one, 3) & " " & to_string(0.0005 * one, 3);
    report to_string(1.0e10 * one, "%e") & "|" & to_string(3.5 * one, "%8.3f") & "|" & to_string(1234.5678 * one, "%-12.2f")
      & "|" & to_string(0.000012345 * one, "%g") & "|" & to_string(1.0e20 * one, "%G") & "|" & to_string(2.5 * one, "%.0f");
    report time'image(1 fs) & " " & time'image(1 us * k) & " " & time'image(1 hr * k) & " " & time'image(-3 ns * k)
      & " " & time'image(time'high) & " " & to_string(time'low);
    report to_string(1500 ps * k, ns) & " " & to_string(1 ns * k, ps) & " " & to_string(1234 fs * k, ps) & " " & to_string(2 hr * k, min)
      & " " & to_string(1 ns * k, us) & " " & to_string(-1500 ps * k, ns) & " " & to_string(0 fs * k, sec) & " " & to_string(1 ns * k, min);
    report dist'image(1 um) & " " & dist'image(1500 um * k) & " " & to_string(d);
    report color'image(red) & " " & color'image('x') & " " & color'image(\Ext Id\) & " " & color'image(''') & " " & color'image(\a\\b\)
      & " " & to_string(color'('x')) & " " & to_string(\Ext Id\) & " " & to_string(color'(''')) & " " & to_string(\a\\b\);
    report character'image(nul) & " " & character'image(character'val(160 * k)) & "|" & character'image(' ') & " " & severity_level'image(warning);
    report integer'image(integer'value(v("  42  "))) & " " & integer'image(integer'value(v("1_000"))) & " " & integer'image(integer'value(v("16#fF#")))
      & " " & integer'image(integer'value(v("2#1010_1010#"))) & " " & integer'image(integer'value(v("8#777#E1"))) & " " & integer'image(integer'value(v("1e3")));
    report real'image(real'value(v(" 1.5 "))) & " " & real'image(real'value(v("1_0.2_5"))) & " " & real'image(real'value(v("16#F.8#")))
      & " " & real'image(real'value(v("2#1.1#e2"))) & " " & real'image(real'value(v("1"))) & " " & real'image(real'value(v("-0.0")));
    report time'image(time'value(v(" 2.5 us "))) & " " & time'image(time'value(v("16#A# ps"))) & " " & dist'image(dist'value(v("3 MM")))
      & " " & dist'image(dist'value(v("mm")));
    report color'image(color'value(v(" green "))) & " " & color'image(color'value(v("'x'"))) & " " & color'image(color'value(v("\Ext Id\")))
      & " " & color'image(color'value(v("GREEN"))) & " " & color'image(color'value(v("\a\\b\"))) & " " & character'image(character'value(v("NUL")));
    report "run-time error next";
    report color'image(color'value(v("\ext id\")));
    wait;
  end process;
end;
