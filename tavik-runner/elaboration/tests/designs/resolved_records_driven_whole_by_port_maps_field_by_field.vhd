-- Ports that each drive a whole record signal resolved as a whole, one associated field by field and one
-- as a whole, are two sources of it beside a process's driver.
entity src is
  generic (v : integer);
  port (o : out bit; n : out integer := 0);
end;
architecture a of src is
begin
  o <= '1' when v > 2 else '0';
  n <= v;
end;

entity whole is
  port (o : out bit_vector(0 to 1));
end;
architecture a of whole is
begin
  o <= "01", "10" after 2 ns;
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
  type pair is record
    x : bit;
    y : bit;
  end record;
  type pair_arr is array (natural range <>) of pair;
  function rand (s : pair_arr) return pair is
    variable r : pair := ('1', '1');
  begin
    for i in s'range loop
      r.x := r.x and s(i).x; r.y := r.y and s(i).y;
    end loop;
    return r;
  end;
  signal rr : rsum rec := ('0', 0);
  signal pp : rand pair := ('0', '0');
begin
  u1 : entity work.src generic map (v => 3) port map (o => rr.a, n => rr.n);
  u2 : entity work.src generic map (v => 10) port map (n => rr.n, o => rr.a);
  w : entity work.whole port map (o(0) => pp.x, o(1) => pp.y);
  rr <= ('0', 100);
  pp <= ('1', '1');
  process begin
    wait for 1 ns;
    report bit'image(rr.a) & integer'image(rr.n) & bit'image(pp.x) & bit'image(pp.y);
    wait for 2 ns;
    report bit'image(pp.x) & bit'image(pp.y);
    wait;
  end process;
end;
