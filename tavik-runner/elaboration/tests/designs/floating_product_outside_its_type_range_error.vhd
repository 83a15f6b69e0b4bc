entity tb is end;
architecture a of tb is
  type prob is range 0.0 to 1.0;
begin
  process
    variable p : prob := 0.75;
  begin
    p := p * 2.0;
    report "not reached";
    wait;
  end process;
end;
