-- Subtypes whose ranges depend on a generic: a variable's default, checks, range attributes and a loop
-- over them; the last assignment leaves the range.
entity tb is
  generic (n : integer := 4);
end entity;
architecture a of tb is
  subtype idx is natural range 0 to n - 1;
  constant k : natural range 0 to n := n - 1;
begin
  process
    variable v : idx;
    variable w : integer range n to 2 * n;
  begin
    report "v=" & integer'image(v) & " w=" & integer'image(w) & " k=" & integer'image(k);
    v := k;
    report "v=" & integer'image(v);
    for i in idx'low to idx'high loop
      w := w + i mod 2;
    end loop;
    report "w=" & integer'image(w);
    v := v + 1;
    report "not reached";
    wait;
  end process;
end architecture;
