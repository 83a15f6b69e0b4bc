-- INTEGER'VALUE of a number that needs more than 32 bits is out of the range of INTEGER.
entity tb is end;
architecture a of tb is
begin
  process
    variable i : integer;
  begin
    i := integer'value("-2147483648");
    report "lowest " & integer'image(i);
    i := integer'value("99999999999");
    report "not reached: " & integer'image(i);
    wait;
  end process;
end;
