entity tb is
end entity tb;

architecture sim of tb is
  function checked_double(x : integer) return integer is
  begin
    if x > 2 then
      report "input " & integer'image(x) & " out of budget" severity failure;
    end if;
    return 2 * x;
  end function checked_double;

  signal x : integer := 0;
  signal y : integer;
begin
  y <= checked_double(x);

  process
  begin
    for k in 1 to 4 loop
      x <= k;
      wait for 1 ns;
      report "y = " & integer'image(y);
    end loop;
    wait;
  end process;
end architecture sim;
