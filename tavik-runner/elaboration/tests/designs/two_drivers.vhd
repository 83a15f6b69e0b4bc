entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit;
begin
  p1 : process
  begin
    s <= '1';
    wait;
  end process;

  p2 : process
  begin
    s <= '0';
    wait;
  end process;
end architecture sim;
