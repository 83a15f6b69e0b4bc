entity tb is end;
architecture a of tb is
  signal d : time := 1 ns;
begin
  process begin
    wait for d;
    report "after d";
    d <= -2 ns;
    wait for 1 ns;
    report "d is " & time'image(d);
    wait for d;
    report "unreached";
    wait;
  end process;
end;
