-- A postponed process that waits with a timeout, with a condition and with a sensitivity and a timeout:
-- it resumes at the end of each time step and sees the values of its last delta.
entity tb is end;
architecture a of tb is
  signal s : integer := 0;
begin
  drv: process begin
    s <= 1 after 2 ns, 2 after 4 ns;
    wait for 6 ns;
    s <= 10; wait for 0 ns; s <= 11; wait for 0 ns; s <= 12;
    wait;
  end process;
  pp: postponed process begin
    wait for 3 ns;
    report "pp timeout at " & time'image(now) & " s=" & integer'image(s);
    wait until s > 9;
    report "pp until at " & time'image(now) & " s=" & integer'image(s) & " event=" & boolean'image(s'event);
    wait on s for 10 ns;
    report "pp on/for at " & time'image(now) & " s=" & integer'image(s);
    wait;
  end process;
end;
