entity tb is
end entity tb;

architecture sim of tb is
  type idx is range 10 downto -5;
  subtype small is integer range 7 downto 2;
  type dist is range 0 to 1e9
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
    end units;
  subtype short_dist is dist range 1 mm to 5 m;
begin
  process
  begin
    report "idx left " & idx'image(idx'left) & " low " & idx'image(idx'low) & " asc "
      & boolean'image(idx'ascending) & " succ " & idx'image(idx'succ(3)) & " leftof "
      & idx'image(idx'leftof(3)) & " rightof " & idx'image(idx'rightof(3)) & " pos "
      & integer'image(idx'pos(-2)) & " val " & idx'image(idx'val(4));
    report "small high " & integer'image(small'high) & " leftof " & integer'image(small'leftof(5))
      & " pred " & integer'image(small'pred(5)) & " asc " & boolean'image(small'ascending);
    report "dist pos " & integer'image(dist'pos(3 cm)) & " val " & dist'image(dist'val(2500)) & " succ "
      & dist'image(dist'succ(1 mm)) & " pred " & dist'image(dist'pred(1 m)) & " high " & dist'image(dist'high);
    report "short left " & dist'image(short_dist'left) & " right " & dist'image(short_dist'right)
      & " leftof " & dist'image(short_dist'leftof(2 mm)) & " rightof " & dist'image(short_dist'rightof(2 mm));
    report "value " & dist'image(dist'value("3 cm")) & " " & dist'image(dist'value(" 2 M")) & " "
      & dist'image(dist'value("15 mm")) & " " & integer'image(dist'pos(dist'value("1 m")));
    report "time " & time'image(time'succ(1 ns)) & " " & integer'image(time'pos(1 ps)) & " "
      & time'image(time'val(1500)) & " " & time'image(time'value("2.5 ns")) & " "
      & time'image(time'value("2 hr"));
    wait;
  end process;
end architecture sim;
