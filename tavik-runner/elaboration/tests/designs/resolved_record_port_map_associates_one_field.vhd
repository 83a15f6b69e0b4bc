-- A port map that associates one field of a record signal resolved as a whole is an error of elaboration.
entity src is
  port (o : out integer);
end;
architecture a of src is
begin
  o <= 5;
end;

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
  u : entity work.src port map (o => rr.n);
  rr <= ('1', 1);
  process begin
    wait for 1 ns;
    report bit'image(rr.a) & integer'image(rr.n);
    wait;
  end process;
end;
