entity tb is
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    val  : integer;
    name : string(1 to 4);
    next_n : node_ptr;
  end record;
  type int_vec_ptr is access integer_vector;
  type str_ptr is access string;
begin
  process
    variable head, tail, p, q : node_ptr := null;
    variable v : int_vec_ptr;
    variable s : str_ptr;
    variable sum, cnt : integer := 0;
  begin
    for i in 1 to 5 loop
      p := new node'(val => i * i, name => "n" & integer'image(i) & "__", next_n => null);
      if head = null then
        head := p;
      else
        tail.next_n := p;
      end if;
      tail := p;
    end loop;
    p := head;
    while p /= null loop
      sum := sum + p.val;
      cnt := cnt + 1;
      p := p.next_n;
    end loop;
    report "count=" & integer'image(cnt) & " sum=" & integer'image(sum) & " last=" & tail.name;
    -- pop from front
    while head /= null loop
      q := head;
      head := head.next_n;
      deallocate(q);
    end loop;
    assert q = null report "q not null" severity error;
    v := new integer_vector(0 to 9);
    for i in v'range loop
      v(i) := i * 2;
    end loop;
    report "v'length=" & integer'image(v'length) & " v(9)=" & integer'image(v(9)) & " v.all(3)=" & integer'image(v.all(3));
    deallocate(v);
    v := new integer_vector'(1, 2, 3);
    report "v high=" & integer'image(v'high) & " sum=" & integer'image(v(0) + v(1) + v(2));
    s := new string'("hello world");
    report "s=" & s.all & " len=" & integer'image(s'length);
    s.all(1) := 'H';
    report "s=" & s.all(1 to 5);
    deallocate(s);
    assert s = null severity error;
    wait;
  end process;
end architecture;
