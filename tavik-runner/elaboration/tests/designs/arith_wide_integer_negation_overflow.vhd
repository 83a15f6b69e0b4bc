-- Negating the lowest value of a 64-bit integer type overflows; ABS of the value above it does not.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
begin
  process
    variable a : wide := wide'low + 1;
  begin
    report "abs " & wide'image(abs a);
    a := a - 1;
    a := -a;
    report "not reached: " & wide'image(a);
    wait;
  end process;
end;
