-- An index of an array whose index type needs 64 bits is checked as a whole: 2**32 is not index 0.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
  type table is array (wide range 0 to 3) of integer;
begin
  process
    variable t : table := (10, 11, 12, 13);
    variable k : wide := 3;
  begin
    report "t(3) = " & integer'image(t(k));
    k := 2**32;
    report "not reached: " & integer'image(t(k));
    wait;
  end process;
end;
