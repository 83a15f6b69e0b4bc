-- Variables declared with `x'SUBTYPE` of a scalar variable whose range is known only at run time take that
-- range: their initial value is its left bound and assignments are checked against it.
entity tb is
end entity;

architecture a of tb is
  function shifted(n : integer; low : integer) return integer is
    subtype window is integer range low to low + 10;
    variable k : window := low + 2;
    variable j : k'subtype;
  begin
    report "j starts at " & integer'image(j);
    j := n;
    return j;
  end function;
begin
  process
  begin
    report integer'image(shifted(7, 3));
    report integer'image(shifted(20, 3));
    wait;
  end process;
end architecture;
