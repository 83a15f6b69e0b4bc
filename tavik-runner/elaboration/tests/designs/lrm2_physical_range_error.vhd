entity tb is
end entity tb;

architecture sim of tb is
  type distance is range 0 to 1000
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
    end units;
begin
  process
    variable d : distance := 90 cm;
  begin
    d := d + 5 cm;
    report "at " & distance'image(d);
    d := d + 10 cm;
    report "not reached";
    wait;
  end process;
end architecture sim;
