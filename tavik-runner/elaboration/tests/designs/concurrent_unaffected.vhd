entity tb is end;
architecture a of tb is
  signal y : integer := 1;
  signal z : integer := 2;
  signal c : boolean := false;
begin
  y <= unaffected;
  z <= 7 after 1 ns when c else unaffected;
  process begin
    y <= 5; wait for 1 ns;
    report integer'image(y) & " " & integer'image(z);
    c <= true; wait for 2 ns;
    report integer'image(y) & " " & integer'image(z);
    wait;
  end process;
end;
