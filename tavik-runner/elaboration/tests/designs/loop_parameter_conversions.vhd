-- Type conversions of loop parameters: the parameter's type comes from its range.
entity tb is end;
architecture sim of tb is
  type level_t is (low, mid, high);
begin
  process
    variable r : real;
    variable n : integer := 2;
    variable acc : real := 0.0;
  begin
    for k in 1 to 3 loop
      r := real(k) * 0.5;
      acc := acc + r;
      report "k=" & integer'image(k) & " r=" & real'image(r);
    end loop;
    for k in 1 to n loop
      report "integer(k)+1 = " & integer'image(integer(k) + 1);
    end loop;
    for k in integer range -2 to -1 loop
      report "real(k) = " & real'image(real(k));
    end loop;
    for l in level_t loop
      report level_t'image(l) & " at " & integer'image(level_t'pos(level_t(l)));
    end loop;
    report "sum " & real'image(acc);
    wait;
  end process;
end;
