-- Concatenation: null operands, element & array, array & element, and the bounds and direction of the
-- result for ascending and descending index subtypes.
entity tb is
end entity;

architecture sim of tb is
  type up is array (integer range <>) of character;
  subtype down_index is integer range 10 downto 0;
  type down is array (down_index range <>) of character;

  function text(v : up) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := v(i);
      k := k + 1;
    end loop;
    return s;
  end function;

  function text(v : down) return string is
  begin
    return text(up(v));
  end function;

  procedure show(name : string; v : up) is
  begin
    report name & " [" & text(v) & "] left " & integer'image(v'left) & " right " & integer'image(v'right)
      & " asc " & boolean'image(v'ascending) & " len " & integer'image(v'length);
  end procedure;

  procedure show(name : string; v : down) is
  begin
    report name & " [" & text(v) & "] left " & integer'image(v'left) & " right " & integer'image(v'right)
      & " asc " & boolean'image(v'ascending) & " len " & integer'image(v'length);
  end procedure;
begin
  process
    variable a : up(5 to 7) := "abc";
    variable b : up(3 downto 2) := "de";
    variable n : up(1 to 0);
    variable d : down(4 downto 2) := "xyz";
    variable dn : down(0 downto 1);
    variable e : down(2 to 3) := "pq";
  begin
    show("a&b", a & b);
    show("b&a", b & a);
    show("n&a", n & a);
    show("a&n", a & n);
    -- Two null operands give the right operand, its bounds and direction (GHDL 2.0 fails here).
    show("n&n", n & n);
    show("c&a", 'c' & a);
    show("a&c", a & 'c');
    show("c&c", up'('c' & 'd'));
    show("dc&c", down'('c' & 'd'));
    show("n&c", n & 'c');
    show("c&n", 'c' & n);
    show("d&d", d & d);
    show("dn&d", dn & d);
    show("c&d", 'c' & d);
    show("d&c", d & 'c');
    show("e&d", e & d);
    show("dn&dn", dn & dn);
    show("c&dn", 'c' & dn);
    wait;
  end process;
end architecture;
