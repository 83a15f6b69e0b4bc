entity tb is
  generic (n : integer := 3);
end;
architecture a of tb is
  function count(k : integer) return natural is
  begin
    report "count(" & integer'image(k) & ")";
    assert k >= 0 report "negative count" severity error;
    return k;
  end;
  function pick(k : integer) return integer is
    type t is array (0 to 2) of integer;
    constant tab : t := (10, 20, 30);
  begin
    return tab(k);
  end;
begin
  g : for i in 1 to count(n) generate
    constant v : integer := pick(i - 1);
  begin
    process begin
      report "g(" & integer'image(i) & ") v=" & integer'image(v);
      wait;
    end process;
  end generate;
  h : if count(n - 5) = 0 generate
    process begin report "h never"; wait; end process;
  end generate;
end;
