-- Generic clauses of blocks mapped from functions of the enclosing generics, nested.
entity tb is
  generic (base : positive := 3);
end;

architecture a of tb is
  function triangle(n : natural) return natural is
  begin
    return n * (n + 1) / 2;
  end;
begin
  outer : block
    generic (k : natural; label_text : string);
    generic map (k => triangle(base), label_text => "t" & integer'image(base));
    constant doubled : natural := k * 2;
  begin
    inner : block
      generic (j : natural := 1; m : natural := 0);
      generic map (j => doubled + 1);
    begin
      assert false report label_text & " k=" & integer'image(k) & " j=" & integer'image(j) & " m=" &
                          integer'image(m) severity note;
    end block;
  end block;
end;
