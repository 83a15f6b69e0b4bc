-- Based real literals take the double nearest to their exact value, whether written in the source, folded
-- from a static 'VALUE or read by 'VALUE while running.
entity tb is
end entity;

architecture sim of tb is
  constant FOLDED_7 : real := real'value("7#6.6#E-1");
  constant FOLDED_13 : real := real'value("13#C.C#E-5");
begin
  process
    variable text_7 : string(1 to 9) := "7#6.6#E-1";
    variable text_3 : string(1 to 6) := "3#0.1#";
    variable text_2 : string(1 to 13) := "2#1.0#E-1_074";
  begin
    assert 7#6.6#E-1 = 48.0 / 49.0 report "source 7#6.6#E-1: " & real'image(7#6.6#E-1);
    assert FOLDED_7 = 48.0 / 49.0 report "folded 7#6.6#E-1: " & real'image(FOLDED_7);
    assert real'value(text_7) = 48.0 / 49.0 report "read 7#6.6#E-1: " & real'image(real'value(text_7));
    assert 3#0.1# = 1.0 / 3.0 and real'value(text_3) = 1.0 / 3.0 report "1/3 is off";
    assert FOLDED_13 = 13#C.C#E-5 and 13#C.C#E-5 = 168.0 / 13.0 ** 6 report "13#C.C#E-5 is off";
    assert real'value(text_2) = 2#1.0#E-1074 and 2#1.0#E-1074 > 0.0 and 2#1.0#E-1074 / 2.0 = 0.0
      report "the smallest subnormal is off";
    report real'image(7#6.6#E-1) & " " & real'image(FOLDED_7) & " " & real'image(real'value(text_7)) & " " &
           real'image(13#C.C#E-5) & " " & real'image(16#F.FF#E-1);
    wait;
  end process;
end architecture;
