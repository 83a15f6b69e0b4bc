-- Intermediate results of INTEGER arithmetic must lie in INTEGER's base range, -2**31 to 2**31 - 1, as the
-- value that is assigned must: (a / 8) * b and (a - 1 + a) - a fit, (a * b) / 8 with a * b = 2**32 fails
-- at its statement although the quotient would fit.
entity tb is end;
architecture a of tb is
begin
  process
    variable a, b, c : integer;
  begin
    a := 2**30;
    b := 4;
    c := (a / 8) * b;
    report "(a / 8) * b = " & integer'image(c);
    c := (a - 1 + a) - a;
    report "(a - 1 + a) - a = " & integer'image(c);
    c := (a * b) / 8;
    report "not reached: " & integer'image(c);
    wait;
  end process;
end;
