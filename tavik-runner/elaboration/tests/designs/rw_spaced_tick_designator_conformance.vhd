-- A subprogram body conforms to its declaration when a space or a comment parts a tick from an attribute
-- designator spelt like a reserved word.
entity tb is
end entity;

architecture a of tb is
  function same(s : string) return s'subtype;
  function same(s : string) return s' subtype is
  begin
    return s;
  end function;

  function flip(v : bit_vector) return v' /* the subtype of v */ subtype;
  function flip(v : bit_vector) return v'subtype is
    variable r : v'subtype;
  begin
    for i in v'range loop
      r(i) := not v(i);
    end loop;
    return r;
  end function;
begin
  process
  begin
    report "same " & same("abc");
    report "flip " & to_string(flip("1100"));
    wait;
  end process;
end architecture;
