-- -TIME'LOW has no TIME value: the negation overflows. -TIME'HIGH is TIME'LOW + 1.
entity tb is end;
architecture a of tb is
begin
  process
    variable t : time := time'high;
  begin
    t := -t;
    report "-time'high = " & time'image(t);
    t := t - 1 fs;
    t := -t;
    report "not reached: " & time'image(t);
    wait;
  end process;
end;
