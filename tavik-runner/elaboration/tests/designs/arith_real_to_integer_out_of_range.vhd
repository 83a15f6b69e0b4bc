-- Converting a REAL to INTEGER rounds half away from zero; 1.0e20 has no INTEGER value.
entity tb is end;
architecture a of tb is
begin
  process
    variable r : real := -2147483648.4;
    variable i : integer;
  begin
    i := integer(r);
    report "integer(-2147483648.4) = " & integer'image(i);
    r := 1.0e20;
    i := integer(r);
    report "not reached: " & integer'image(i);
    wait;
  end process;
end;
