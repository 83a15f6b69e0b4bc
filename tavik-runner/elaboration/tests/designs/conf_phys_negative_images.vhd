entity tb is
end entity tb;

architecture sim of tb is
  type offset is range -1e6 to 1e6
    units
      um;
      mm = 1000 um;
    end units;
  subtype neg_offset is offset range -10 mm to -1 um;
begin
  process
    variable o : offset := -1500 um;
    variable n : neg_offset := neg_offset'low;
  begin
    report "o " & offset'image(o) & " abs " & offset'image(abs o) & " / " & integer'image(o / 1 mm) & " rem "
      & offset'image(o rem 1 mm) & " mod " & offset'image(o mod 1 mm) & " neg " & offset'image(-(-3 mm));
    report "n " & offset'image(n) & " high " & offset'image(neg_offset'high) & " pos " & integer'image(offset'pos(n))
      & " value " & offset'image(offset'value("-2 mm")) & " " & offset'image(offset'value("-0.5 mm"))
      & " time " & time'image(-1.25 ns) & " " & time'image(-(2 sec));
    n := n + 9999 um;
    report "n " & offset'image(n);
    n := n + 1 um;
    report "not reached";
    wait;
  end process;
end architecture sim;
