-- Result type marks x'SUBTYPE and x'ELEMENT of parameters, records with unconstrained array elements
-- constrained by signals, constants, variables and aggregates.
entity tb is
end entity;
architecture sim of tb is
  type rec is record
    a : integer;
    v : bit_vector;
  end record;
  type recs is array (natural range <>) of rec;
  function pick(k : bit_vector) return k'subtype is
  begin
    return k(k'range);
  end function;
  function first(r : recs) return r'element is
  begin
    return r(r'left);
  end function;
  function len(r : rec) return natural is
  begin
    return r.v'length;
  end function;
  signal s : recs(0 to 1)(v(2 downto 0)) := ((1, "101"), (2, "010"));
  constant c : recs := ((5, "11"), (6, "00"));
begin
  process
    variable x : rec(v(1 to 4));
    variable e : s'element;
  begin
    x := (a => 3, v => "1100");
    report integer'image(len(x)) & " " & integer'image(len((a => 1, v => "10101")));
    report to_string(pick("0110"));
    e := first(s);
    report integer'image(e.a) & to_string(e.v) & " " & integer'image(c(1).a) & to_string(c(1).v)
      & integer'image(c'length);
    e := s(1);
    report integer'image(e.a) & to_string(e.v);
    report integer'image(first(c).a) & to_string(first(c).v);
    wait;
  end process;
end architecture;
