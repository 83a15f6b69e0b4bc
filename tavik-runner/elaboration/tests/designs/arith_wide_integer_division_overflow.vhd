-- The lowest value of a 64-bit integer type divided by -1 has no 64-bit result: an overflow at the division.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
begin
  process
    variable a, b : wide;
  begin
    a := wide'low;
    b := -1;
    report "quotient " & wide'image(a / 2);
    a := a / b;
    report "not reached: " & wide'image(a);
    wait;
  end process;
end;
