entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    a, b : integer;
  end record;
  type pair_ptr is access pair;
  type text_ptr is access string;

  procedure free_pair(variable p : inout pair_ptr) is
  begin
    deallocate(p);
  end procedure free_pair;
begin
  process
    variable p : pair_ptr;
    variable t : text_ptr;
  begin
    t := new string'("line of text");
    report "text " & t.all & " length " & integer'image(t'length);
    deallocate(t);
    assert t = null report "t is not null" severity failure;
    p := new pair'(4, 5);
    report "sum " & integer'image(p.a + p.b);
    free_pair(p);
    assert p = null report "p is not null" severity failure;
    report "sum " & integer'image(p.all.a + p.all.b);
    wait;
  end process;
end architecture sim;
