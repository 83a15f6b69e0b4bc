entity tb is end;
architecture a of tb is
  type nat_vec is array (natural range <>) of natural;
  function cnt(v : nat_vec) return natural is
  begin
    report "cnt n=" & integer'image(v'length);
    if v'length = 0 then return 0; end if;
    return v(v'low) + 100 * (v'length - 1);
  end;
  signal s : cnt natural register := 42;
  signal b : cnt natural bus := 42;
  disconnect s : natural after 0 ns;
begin
  p: process begin
    report "drv=" & boolean'image(s'driving);
    s <= 1; b <= 1;
    wait for 1 ns;
    report "drv=" & boolean'image(s'driving) & " s=" & integer'image(s) & " b=" & integer'image(b);
    s <= null; b <= null after 1 ns;
    wait for 0 ns;
    report "drv=" & boolean'image(s'driving) & " b drv=" & boolean'image(b'driving) & " s=" & integer'image(s) & " b=" & integer'image(b);
    wait for 1 ns;
    report "drv=" & boolean'image(s'driving) & " b drv=" & boolean'image(b'driving) & " s=" & integer'image(s) & " b=" & integer'image(b);
    s <= 7; b <= 8;
    wait for 1 ns;
    report "drv=" & boolean'image(s'driving) & " b drv=" & boolean'image(b'driving) & " s=" & integer'image(s) & " b=" & integer'image(b)
      & " s dv=" & integer'image(s'driving_value);
    wait;
  end process;
end;
