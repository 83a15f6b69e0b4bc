entity tb is end;
architecture a of tb is
  function noisy(x : integer) return integer is
  begin
    report "noisy called with " & integer'image(x);
    assert x > 0 report "x not positive" severity warning;
    assert x > -5 report "x far below" severity error;
    return x + 1;
  end;
  constant c1 : integer := noisy(1);
  constant c2 : integer := noisy(-1);
  constant c3 : integer := noisy(-9);
  signal s : integer := noisy(c1 + c2);
begin
  process begin
    report "c1=" & integer'image(c1) & " c2=" & integer'image(c2) & " c3=" & integer'image(c3) & " s=" & integer'image(s);
    wait;
  end process;
end;
