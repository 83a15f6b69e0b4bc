entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable m : integer := 3;
  begin
    report "17 mod 3 = " & integer'image(17 mod m);
    m := m - 3;
    report "17 mod 0 = " & integer'image(17 mod m);
    wait;
  end process;
end architecture sim;
