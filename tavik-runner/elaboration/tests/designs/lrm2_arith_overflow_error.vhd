entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : integer := integer'high;
    variable r : integer;
  begin
    report "before " & integer'image(v);
    r := v + 1;
    report "not reached " & integer'image(r);
    wait;
  end process;
end architecture sim;
