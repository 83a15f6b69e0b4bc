-- Records whose element subtypes have null ranges, and records whose ranges all hold values, passed and
-- copied through subprograms: only a value outside a range is an error.
entity tb is
end entity;

architecture sim of tb is
  subtype none_t is integer range 1 to 0;
  subtype tiny_t is integer range 0 to 3;
  type ok_t is record
    a : tiny_t;
    b : bit_vector(1 to 2);
  end record;
  type odd_t is record
    a : tiny_t;
    z : none_t;
  end record;
  type ok_array is array (natural range <>) of ok_t;

  function sum(r : ok_t) return natural is
  begin
    return r.a + bit'pos(r.b(1));
  end function;

  function total(v : ok_array) return natural is
    variable s : natural := 0;
  begin
    for k in v'range loop
      s := s + sum(v(k));
    end loop;
    return s;
  end function;

  function first(r : odd_t) return integer is
  begin
    return r.a;
  end function;
begin
  process
    variable r : ok_t := (2, "10");
    variable v : ok_array(0 to 3) := (others => (1, "01"));
    variable o : odd_t;
    variable n : natural := 0;
  begin
    for i in 1 to 50 loop
      r.a := i mod 4;
      n := n + sum(r) + total(v);
    end loop;
    report "sum " & integer'image(n);
    report "odd " & integer'image(first(o)) & " " & integer'image(o.z);
    wait;
  end process;
end architecture;
