-- 'VALUE of a number beyond 64 bits is no value of any integer type; the lowest 64-bit value is read back.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
begin
  process
    variable w : wide;
  begin
    w := wide'value("-9223372036854775808");
    report "lowest " & wide'image(w);
    w := wide'value("9223372036854775808");
    report "not reached: " & wide'image(w);
    wait;
  end process;
end;
