entity tb is end;
architecture a of tb is
  signal guard : boolean := false;
  signal d, q : integer := 0;
  signal en : bit := '0';
begin
  q <= guarded d;
  b : block (en = '1')
    signal inner : integer := -1;
  begin
    inner <= guarded d + 100;
    nested : block
      signal guard : boolean := true;
    begin
      process begin
        wait for 4 ns;
        report "nested sees its own guard " & boolean'image(guard);
        wait;
      end process;
    end block;
    process (inner) begin report "inner " & integer'image(inner); end process;
  end block;
  process begin
    d <= 1; wait for 1 ns; report integer'image(q);
    guard <= true; wait for 1 ns; report integer'image(q);
    en <= '1'; d <= 2; wait for 1 ns; report integer'image(q);
    wait;
  end process;
end;
