entity tb is
end entity tb;

architecture sim of tb is
  type state is (idle, run_now, stop);
  subtype digit is integer range 0 to 9;
begin
  process
  begin
    assert integer'value("  -12 ") = -12 and integer'value("1_000") = 1000;
    assert integer'value("16#FF#") = 255 and integer'value("2#1010#") = 10 and integer'value("1E3") = 1000;
    assert real'value("1.5e3") = 1500.0 and real'value(" -0.25 ") = -0.25 and real'value("16#F.8#") = 15.5;
    assert boolean'value(" TRUE ") and not boolean'value("false");
    assert bit'value("'1'") = '1' and character'value("'a'") = 'a';
    assert state'value("Run_Now") = run_now and state'value(" stop") = stop;
    assert digit'value("7") = 7 and digit'image(3) = "3";
    assert time'value("5 ns") = 5 ns and time'value(" 2.5  US ") = 2500 ns;
    report "values " & integer'image(integer'value("8#17#")) & " " & real'image(real'value("2.5E-1")) & " "
      & state'image(state'value("IDLE")) & " " & time'image(time'value("3 ps"));
    wait;
  end process;
end architecture sim;
