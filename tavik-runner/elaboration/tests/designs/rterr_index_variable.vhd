entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    type table_t is array (1 to 8) of integer;
    variable table : table_t := (others => 3);
    variable sum : integer := 0;
    variable last : integer := 8;
  begin
    for k in 1 to last loop
      sum := sum + table(k);
    end loop;
    report "sum " & integer'image(sum);
    last := last + 1;
    sum := sum + table(last);
    report "not reached";
    wait;
  end process;
end architecture sim;
