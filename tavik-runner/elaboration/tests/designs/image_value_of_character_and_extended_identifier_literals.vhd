entity tb is end;
architecture a of tb is
  type mixed is ('a', Idle, \My Name\, 'Z', \BIG\, busy_State, ''');
  type xs is (\a\, \A\, \x\\y\);
begin
  process
  begin
    for m in mixed loop
      report integer'image(mixed'pos(m)) & " " & mixed'image(m);
      assert mixed'value(mixed'image(m)) = m report "roundtrip " & mixed'image(m) severity error;
    end loop;
    for x in xs loop
      report xs'image(x);
    end loop;
    report mixed'image(mixed'value("  IDLE  "));
    report mixed'image(mixed'value("Busy_state"));
    report mixed'image(mixed'value(" 'a'"));
    report mixed'image(mixed'value(" \My Name\ "));
    report xs'image(xs'value("\A\")) & xs'image(xs'value("\a\")) & xs'image(xs'value("\x\\y\"));
    report boolean'image(boolean'value(" TRUE")) & boolean'image(boolean'value("False "));
    report character'image(character'value("'x'")) & character'image(character'value("NUL")) & character'image(character'value(" cr "));
    report integer'image(integer'value("16#FF#")) & " " & integer'image(integer'value(" 2#1010_1010# ")) & " " & integer'image(integer'value("-8#777#")) & " " & integer'image(integer'value("1E3")) & " " & integer'image(integer'value("1_000")) & " " & integer'image(integer'value("16#ff#E1"));
    report real'image(real'value("1.5")) & " " & real'image(real'value("-2.5E-3")) & " " & real'image(real'value("16#F.8#")) & " " & real'image(real'value("2#1.1#E2")) & " " & real'image(real'value(" 1_000.000_1 ")) & " " & real'image(real'value("1.0e+2"));
    report time'image(time'value("10 ns")) & " " & time'image(time'value(" 1.5  US ")) & " " & time'image(time'value("2 ps")) & " " & time'image(time'value("16#A# ns"));
    report severity_level'image(severity_level'value("Warning"));
    wait;
  end process;
end;
