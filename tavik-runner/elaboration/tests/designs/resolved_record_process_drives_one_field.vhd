-- A process that assigns one field of a record signal resolved as a whole is an error of elaboration.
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
  rr <= ('1', 7);
  rr.n <= 100;
  process (rr) begin
    report bit'image(rr.a) & integer'image(rr.n);
  end process;
end;
