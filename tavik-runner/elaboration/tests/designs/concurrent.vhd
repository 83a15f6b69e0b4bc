entity tb is
end entity tb;

architecture sim of tb is
  signal a : boolean := false;
  signal sel : boolean := false;
  signal y : boolean;
  signal z : boolean;
begin
  y <= a;
  z <= true when sel else false;
  assert a report "a is false" severity note;

  stimulus : process
  begin
    a <= true after 2 ns, false after 4 ns;
    sel <= true after 3 ns;
    wait;
  end process;

  watch_y : process (y)
  begin
    if y then
      report "y is true";
    end if;
  end process;

  watch_z : process (z)
  begin
    if z then
      report "z is true";
    end if;
  end process;
end architecture sim;
