entity tb is end;
architecture a of tb is
  subtype small is integer range 0 to 10;
begin
  process
    variable i : integer := 20;
    variable b : boolean;
  begin
    b := small'(i) > 0;
    report "not reached";
    wait;
  end process;
end;
