entity tb is end;
architecture a of tb is
  signal s : bit := '0';
  signal t : integer := 0;
  signal sev : severity_level := note;
begin
  assert s = '1' report "s is low, t is " & integer'image(t) severity sev;
  process begin
    wait for 1 ns; t <= 1;
    wait for 1 ns; sev <= warning;
    wait for 1 ns; s <= '1';
    wait for 1 ns; t <= 2;
    wait for 1 ns; s <= '0';
    wait;
  end process;
end;
