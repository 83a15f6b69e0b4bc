package body str_pkg is
  constant PAD : character := '.';
  function hex(n : natural; digits : positive) return string is
    constant symbols : string(1 to 16) := "0123456789abcdef";
    variable r : string(1 to digits);
    variable v : natural := n;
  begin
    for i in digits downto 1 loop
      r(i) := symbols(v mod 16 + 1);
      v := v / 16;
    end loop;
    return r;
  end function hex;
  function padded(s : string; width : natural) return string is
    variable r : string(1 to width) := (others => PAD);
  begin
    r(1 to s'length) := s;
    return r;
  end function padded;
end package body str_pkg;
