-- 'VAL of an enumeration type with a position beyond 32 bits is out of range: the position is not cut down to
-- its low 32 bits (2**32 + 1 would otherwise give '1').
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
  type colour is (red, green, blue);
begin
  process
    variable p : wide := 2;
    variable b : bit;
  begin
    report "colour'val(2) = " & colour'image(colour'val(p));
    p := 2**32 + 1;
    b := bit'val(p);
    report "not reached: " & bit'image(b);
    wait;
  end process;
end;
