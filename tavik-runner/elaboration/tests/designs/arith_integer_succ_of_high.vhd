-- INTEGER'SUCC of INTEGER'HIGH has no value in INTEGER; INTEGER'PRED of it is fine.
entity tb is end;
architecture a of tb is
begin
  process
    variable i : integer := integer'high;
  begin
    report "pred " & integer'image(integer'pred(i));
    i := integer'succ(i);
    report "not reached: " & integer'image(i);
    wait;
  end process;
end;
