entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : integer := -1;
    variable r : integer;
  begin
    report "before " & integer'image(v);
    r := 2 ** v;
    report "not reached " & integer'image(r);
    wait;
  end process;
end architecture sim;
