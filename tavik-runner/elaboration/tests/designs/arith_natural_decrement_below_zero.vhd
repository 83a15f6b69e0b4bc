-- A NATURAL intermediate may go below zero ((n - 1) + 1 is 0), but assigning -1 to a NATURAL fails.
entity tb is end;
architecture a of tb is
begin
  process
    variable n, m : natural := 0;
  begin
    m := (n - 1) + 1;
    report "(n - 1) + 1 = " & integer'image(m);
    n := n - 1;
    report "not reached: " & integer'image(n);
    wait;
  end process;
end;
