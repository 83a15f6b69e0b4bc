entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "integer " & integer'image(integer'value("16#FF#")) & " " & integer'image(integer'value("2#1010_1010#"))
      & " " & integer'image(integer'value("1e3")) & " " & integer'image(integer'value(" -0 ")) & " "
      & integer'image(integer'value("8#777#")) & " " & integer'image(integer'value("1_000_000"));
    report "bounds " & integer'image(integer'high) & " " & integer'image(integer'low) & " "
      & integer'image(integer'value("-2147483648"));
    report "bool " & boolean'image(boolean'value(" TRUE")) & " " & boolean'image(boolean'value("False "))
      & " bit " & bit'image(bit'value("'1'")) & " severity " & severity_level'image(severity_level'value("warning"));
    report "char " & character'image(nul) & " " & character'image(character'val(126)) & " "
      & character'image(character'value("'a'")) & " " & integer'image(character'pos(character'value("DEL")))
      & " " & character'image(character'val(128));
    report "file status " & file_open_status'image(name_error) & " " & file_open_kind'image(append_mode) & " "
      & integer'image(file_open_kind'pos(file_open_kind'value("Read_Mode")));
    report "images " & integer'image(-0) & " " & real'image(-0.0) & " " & real'image(1.0e15) & " "
      & real'image(0.5e-5) & " " & real'image(100.0);
    wait;
  end process;
end architecture sim;
