-- Operations of an integer type whose range needs 64 bits: the values at both ends are reached (a loop up
-- to the last value ends, mod and rem of the lowest value by -1 give 0, a power fills 62 bits), and a sum
-- past the highest value ends the run with an overflow instead of wrapping round to the lowest one.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
begin
  process
    variable a, b : wide;
    variable n : integer := 0;
  begin
    for i in wide'high - 2 to wide'high loop
      n := n + 1;
    end loop;
    report "iterations up to wide'high: " & integer'image(n);
    for i in wide'low + 1 downto wide'low loop
      n := n + 1;
    end loop;
    report "iterations down to wide'low: " & integer'image(n);
    a := wide'low;
    b := -1;
    report "mod " & wide'image(a mod b) & " rem " & wide'image(a rem b);
    b := -3;
    report "(-3)**39 = " & wide'image(b ** 39);
    a := wide'high - 5;
    b := 6;
    a := a + b;
    report "not reached: " & wide'image(a);
    wait;
  end process;
end;
