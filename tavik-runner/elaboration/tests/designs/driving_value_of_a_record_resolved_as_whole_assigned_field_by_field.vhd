-- 'DRIVING_VALUE, 'DRIVING and 'LAST_VALUE of a record signal resolved as a whole, whose process assigns it
-- whole and then field by field.
entity tb is end;
architecture a of tb is
  type rec is record
    a : bit;
    n : integer;
  end record;
  type rec_arr is array (natural range <>) of rec;
  function rsum (s : rec_arr) return rec is
    variable r : rec := ('0', 0);
  begin
    for i in s'range loop
      r.a := r.a or s(i).a; r.n := r.n + s(i).n;
    end loop;
    return r;
  end;
  signal rr : rsum rec := ('0', 0);
begin
  p1 : process
    variable d : rec;
  begin
    rr <= ('1', 3);
    wait for 1 ns;
    d := rr'driving_value;
    report "p1 dv=" & bit'image(d.a) & integer'image(d.n) & " dv.n=" & integer'image(rr'driving_value.n) &
           " eff=" & bit'image(rr.a) & integer'image(rr.n) & " driving=" & boolean'image(rr'driving);
    rr.n <= 9;
    rr.a <= '0';
    wait for 1 ns;
    report "p1 dv=" & integer'image(rr'driving_value.n) & " eff=" & integer'image(rr.n) & " last=" & integer'image(rr'last_value.n);
    wait;
  end process;
  p2 : process begin
    rr <= ('0', 100);
    wait;
  end process;
end;
