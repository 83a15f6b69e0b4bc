-- Intermediate results of INTEGER arithmetic are kept in 64 bits; only the value that is assigned, passed or
-- read must belong to the subtype. (a * b) / 8 with a * b = 2**32 gives 2**29; assigning a * b itself fails.
entity tb is end;
architecture a of tb is
begin
  process
    variable a, b, c : integer;
  begin
    a := 2**30;
    b := 4;
    c := (a * b) / 8;
    report "(a * b) / 8 = " & integer'image(c);
    c := (a + a + a) - a - a;
    report "(a + a + a) - a - a = " & integer'image(c);
    c := a * b;
    report "not reached: " & integer'image(c);
    wait;
  end process;
end;
