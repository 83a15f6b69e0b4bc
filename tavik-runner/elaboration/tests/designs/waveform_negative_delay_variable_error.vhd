entity tb is end;
architecture a of tb is
  signal s : bit;
begin
  process
    variable t : time := -3 ns;
  begin
    s <= '1' after 1 ns;
    wait for 2 ns;
    report "now scheduling with negative delay";
    s <= '0' after t;
    wait for 1 ns;
    report "unreached";
    wait;
  end process;
end;
