entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  subtype iv3 is iv(0 to 2);
begin
  process
    variable x : iv(0 to 3) := (others => 0);
    variable b : boolean;
  begin
    b := iv3'(x) = x;
    report "not reached";
    wait;
  end process;
end;
