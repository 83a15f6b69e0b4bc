-- If and case generate statements whose conditions and selectors are functions of generics.
entity unit is
  generic (n : natural);
end;

architecture rtl of unit is
  function is_prime(k : natural) return boolean is
  begin
    if k < 2 then
      return false;
    end if;
    for d in 2 to k - 1 loop
      if k mod d = 0 then
        return false;
      end if;
    end loop;
    return true;
  end;
  function kind(k : natural) return natural is
  begin
    return k mod 3;
  end;
begin
  prime : if is_prime(n) generate
    assert false report integer'image(n) & " is prime" severity note;
  elsif n mod 2 = 0 generate
    assert false report integer'image(n) & " is even" severity note;
  else generate
    assert false report integer'image(n) & " is odd and composite" severity note;
  end generate;
  cls : case kind(n) generate
    when 0 =>
      assert false report integer'image(n) & " mod 3 = 0" severity note;
    when others =>
      assert false report integer'image(n) & " mod 3 /= 0" severity note;
  end generate;
end;

entity tb is end;

architecture a of tb is
begin
  u1 : entity work.unit generic map (n => 7);
  u2 : entity work.unit generic map (n => 12);
  u3 : entity work.unit generic map (n => 9);
  u4 : entity work.unit generic map (n => 1);
end;
