entity tb is end;
architecture a of tb is
  type dist is range 0 to 1000 units mm; cm = 10 mm; end units;
begin
  process
    variable d : dist := 90 cm;
  begin
    d := d + 20 cm;
    report "not reached";
    wait;
  end process;
end;
