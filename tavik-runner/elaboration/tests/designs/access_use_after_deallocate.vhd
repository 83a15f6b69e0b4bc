entity tb is
end entity tb;

architecture sim of tb is
  type cell;
  type cell_ptr is access cell;
  type cell is record
    v : integer;
    link : cell_ptr;
  end record;
begin
  process
    variable c, d : cell_ptr;
  begin
    c := new cell'(7, null);
    d := c;
    report "before " & integer'image(d.all.v);
    deallocate(c);
    assert c = null report "c not null after deallocate" severity error;
    report "after " & integer'image(d.all.v);
    wait;
  end process;
end architecture sim;
