-- An open record field associated through a conversion around it takes the index range of the
-- conversion's parameter subtype: one that leaves its index range open gives the field none, an error.
entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    a : bit_vector;
    n : integer;
  end record;
  function ones(b : bit_vector) return integer is
    variable r : integer := 0;
  begin
    for i in b'range loop
      r := r + bit'pos(b(i));
    end loop;
    return r;
  end function;
  procedure fill(p : out pair) is
  begin
    p.a := (p.a'range => '1');
    p.n := p.a'length;
  end procedure;
begin
  process
    variable k, j : integer := 0;
  begin
    fill(ones(p.a) => k, p.n => j);
    wait;
  end process;
end architecture sim;
