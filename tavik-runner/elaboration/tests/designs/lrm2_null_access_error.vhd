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
    variable c : cell_ptr := new cell'(1, null);
  begin
    report "first " & integer'image(c.v);
    c := c.link;
    report "value " & integer'image(c.v);
    wait;
  end process;
end architecture sim;
