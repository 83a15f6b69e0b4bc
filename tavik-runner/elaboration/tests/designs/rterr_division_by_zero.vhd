entity tb is
end entity tb;

architecture sim of tb is
  signal divisor : integer := 4;
begin
  process
    variable q : integer;
  begin
    for k in 1 to 5 loop
      q := 100 / divisor;
      report "100 / " & integer'image(divisor) & " = " & integer'image(q);
      divisor <= divisor - 2;
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture sim;
