-- Constants built by predefined concatenations take the left bound and direction of the index subtype,
-- whatever the bounds of their operands.
entity tb is end;
architecture a of tb is
  constant a5 : string(5 to 6) := "ab";
  constant d : string(9 downto 8) := "cd";
  constant c1 : string := a5 & "x";
  constant c2 : string := d & a5;
  constant c3 : string := "" & d;
  constant c4 : string := "x" & "y" & "z";
  type bv_arr is array (integer range <>) of bit;
  constant b1 : bv_arr := "01" & "1";
begin
  process begin
    report integer'image(c1'left) & " " & boolean'image(c1'ascending) & " " & c1;
    report integer'image(c2'left) & " " & boolean'image(c2'ascending) & " " & c2;
    report integer'image(c3'left) & " " & boolean'image(c3'ascending) & " " & c3;
    report integer'image(c4'left) & " " & boolean'image(c4'ascending) & " " & c4;
    report integer'image(b1'left) & " " & boolean'image(b1'ascending);
    wait;
  end process;
end;
