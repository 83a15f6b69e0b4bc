-- A port map whose formal elements reach the same element of a signal resolved as a whole twice is an
-- error of elaboration, even when each element of the signal is reached the same number of times.
entity src is
  port (o : out bit_vector(0 to 3));
end;
architecture a of src is
begin
  o <= "1010";
end;

entity tb is end;
architecture a of tb is
  type pair is record
    a : bit;
    b : bit;
  end record;
  type pair_arr is array (natural range <>) of pair;
  function wor_pair (s : pair_arr) return pair is
    variable r : pair := ('0', '0');
  begin
    for i in s'range loop
      r.a := r.a or s(i).a; r.b := r.b or s(i).b;
    end loop;
    return r;
  end;
  signal rr : wor_pair pair := ('0', '0');
begin
  u : entity work.src port map (o(0) => rr.a, o(1) => rr.a, o(2) => rr.b, o(3) => rr.b);
  process begin
    wait for 1 ns;
    report bit'image(rr.a) & bit'image(rr.b);
    wait;
  end process;
end;
