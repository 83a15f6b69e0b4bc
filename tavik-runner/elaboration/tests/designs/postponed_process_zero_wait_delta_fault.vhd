-- A postponed process that waits for 0 ns would cause a delta cycle after the last one of its time step:
-- the run ends with an error.
entity tb is end;
architecture a of tb is
  signal s : integer := 0;
begin
  s <= 1 after 2 ns;
  pp: postponed process begin
    wait on s;
    report "pp at " & time'image(now);
    wait for 0 ns;
    report "pp after zero wait at " & time'image(now);
    wait;
  end process;
end;
