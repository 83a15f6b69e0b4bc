entity tb is end;
architecture a of tb is
  type small is range -5 to 5;
  type st is (alpha, beta, 'c');
begin
  process begin
    report integer'image(integer'value("16#FF#")) & " " & integer'image(integer'value(" 1_000 ")) & " " &
           integer'image(integer'value("-2#1010#")) & " " & integer'image(integer'value("1E3")) & " " & integer'image(integer'value("8#17#e1"));
    report real'image(real'value("1.0e3")) & " " & real'image(real'value("-16#F.8#")) & " " &
           real'image(real'value("2.5")) & " " & real'image(real'value(" 1_0.0_1 "));
    report small'image(small'value("-5")) & " " & st'image(st'value("Beta")) & " " & st'image(st'value(" 'c' "));
    report boolean'image(boolean'value("TRUE")) & " " & bit'image(bit'value("'1'")) & " " & character'image(character'value("'A'"));
    report real'image(0.1) & " " & real'image(1.0e-10) & " " & real'image(123456789.0) & " " & real'image(-0.0) &
           " " & real'image(1.0/3.0) & " " & real'image(real'high) & " " & real'image(2.0**60);
    report integer'image(integer'value("2147483647")) & " " & integer'image(integer'value("-2147483648"));
    report severity_level'image(severity_level'value("warning")) & " " & file_open_kind'image(append_mode);
    wait;
  end process;
end;
