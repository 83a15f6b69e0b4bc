entity tb is end entity;
architecture a of tb is
  function apply_twice generic (type t; function g (x : t) return t) parameter (x : t) return t is
  begin
    return g(g(x));
  end function;
  function inc (x : integer) return integer is begin return x + 1; end function;
  function dbl (x : real) return real is begin return x * 2.0; end function;
  function flip (x : bit_vector) return bit_vector is begin return not x; end function;
  function twice is new apply_twice generic map (t => integer, g => inc);
  function twice is new apply_twice generic map (t => real, g => dbl);
  function quad is new apply_twice generic map (t => integer, g => twice);
  function twice_bv is new apply_twice generic map (t => bit_vector, g => flip);
begin
  process begin
    report "int " & integer'image(twice(5)) & " real " & real'image(twice(1.5)) & " quad " & integer'image(quad(0));
    report "bv " & to_string(twice_bv("1100"));
    assert twice(5) = 7 and twice(1.5) = 6.0 and quad(0) = 4 and twice_bv("1100") = "1100" severity failure;
    wait;
  end process;
end architecture;
