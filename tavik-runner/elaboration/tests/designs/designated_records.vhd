entity tb is
end entity;
architecture a of tb is
  type int_ptr is access integer_vector;
  type pair is record
    lo, hi : integer;
  end record;
  type node;
  type node_ptr is access node;
  type node is record
    name   : string(1 to 4);
    span   : pair;
    data   : int_ptr;
    next_n : node_ptr;
  end record;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    v   : integer;
    nxt : cell_ptr;
  end record;
begin
  process
    variable head, p : node_ptr;
    variable total : integer := 0;
    variable c : cell_ptr;
  begin
    for i in 1 to 3 loop
      p := new node;
      p.name := "n" & integer'image(i) & "__";
      p.span := (lo => i, hi => 10 * i);
      p.data := new integer_vector(1 to i);
      for k in p.data'range loop
        p.data(k) := i * k;
      end loop;
      p.next_n := head;
      head := p;
    end loop;
    p := head;
    while p /= null loop
      total := total + p.span.hi + p.data(p.data'high);
      report p.name & " lo=" & integer'image(p.span.lo) & " len=" & integer'image(p.data'length)
        & " last=" & integer'image(p.data.all(p.data'high));
      p := p.next_n;
    end loop;
    report "total=" & integer'image(total);
    head.next_n.span.lo := 99;
    report "second lo=" & integer'image(head.next_n.span.lo) & " third name=" & head.next_n.next_n.name;
    while head /= null loop
      p := head.next_n;
      deallocate(head.data);
      assert head.data = null report "data not freed" severity error;
      deallocate(head);
      head := p;
    end loop;
    assert head = null severity error;
    c := new cell'(1, new cell'(2, null));
    report "c.nxt.v=" & integer'image(c.nxt.v);
    deallocate(c.nxt);
    assert c /= null and c.nxt = null and c.v = 1 report "wrong cell freed" severity error;
    report "freed";
    head.name := "oops";
    wait;
  end process;
end architecture;
