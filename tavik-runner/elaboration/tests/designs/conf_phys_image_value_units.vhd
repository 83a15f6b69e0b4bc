entity tb is
end entity tb;

architecture sim of tb is
  type len is range -1e6 to 1e6
    units
      nm;
      um = 1000 nm;
      mil = 25400 nm;
    end units;
begin
  process
  begin
    report "time " & time'image(1 sec) & " " & time'image(2 min) & " " & time'image(-3 ps) & " "
      & time'image(time'value("16#10# ns")) & " " & time'image(time'value("1.5 us")) & " "
      & time'image(time'value(" 3 MS ")) & " " & time'image(1 hr / 3600000);
    report "len " & len'image(3 mil) & " " & len'image(len'value("2 um")) & " " & len'image(len'value("-1.5 mil"))
      & " " & len'image(len'value("2#11# UM")) & " " & integer'image(len'pos(len'value("1e2 nm")));
    report "range " & len'image(len'low) & " " & len'image(len'high) & " " & len'image(len'succ(-1 nm));
    wait;
  end process;
end architecture sim;
