entity tb is
end entity tb;

architecture sim of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  type int_ptr is access integer;
  type str_ptr is access string;
  type vec_ptr is access bit_vector;
begin
  process
    variable head, cursor, tmp : node_ptr;
    variable ip : int_ptr;
    variable s : str_ptr;
    variable v : vec_ptr;
    variable total, len : integer := 0;
  begin
    for i in 1 to 4 loop
      head := new node'(i * i, head);
    end loop;
    cursor := head;
    while cursor /= null loop
      total := total + cursor.value;
      len := len + 1;
      cursor := cursor.next_node;
    end loop;
    assert total = 30 and len = 4;
    assert head.next_node.value = 9 and head.all.value = 16;
    ip := new integer;
    assert ip.all = integer'left;
    ip := new integer'(42);
    ip.all := ip.all + 1;
    assert ip.all = 43;
    s := new string(1 to 3);
    s.all := "xyz";
    assert s'length = 3 and s(2) = 'y' and s.all'right = 3;
    deallocate(s);
    assert s = null;
    s := new string'("hello");
    assert s.all = "hello" and s'high = 5;
    v := new bit_vector(7 downto 0);
    assert v.all = x"00" and v'left = 7;
    v := new bit_vector'("101");
    assert v(0) = '1' and v'ascending;
    while head /= null loop
      tmp := head.next_node;
      deallocate(head);
      head := tmp;
    end loop;
    assert head = null;
    report "list " & integer'image(total) & " " & integer'image(ip.all) & " " & s.all & " " & to_string(v.all);
    wait;
  end process;
end architecture sim;
