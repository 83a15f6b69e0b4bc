entity tb is
end entity;
architecture a of tb is
  type item is record
    key : integer;
    val : integer;
  end record;
  type item_ptr is access item;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    data : item;
    nxt  : cell_ptr;
  end record;
  type queue is protected
    procedure push(i : item);
    impure function pop return item;
    impure function size return natural;
    impure function is_empty return boolean;
  end protected;
  type queue is protected body
    variable head, tail : cell_ptr := null;
    variable n : natural := 0;
    procedure push(i : item) is
      variable c : cell_ptr;
    begin
      c := new cell'(data => i, nxt => null);
      if tail = null then
        head := c;
      else
        tail.nxt := c;
      end if;
      tail := c;
      n := n + 1;
    end procedure;
    impure function pop return item is
      variable c : cell_ptr := head;
      variable r : item;
    begin
      r := c.data;
      head := c.nxt;
      if head = null then
        tail := null;
      end if;
      deallocate(c);
      n := n - 1;
      return r;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
    impure function is_empty return boolean is
    begin
      return head = null;
    end function;
  end protected body;
  shared variable q : queue;
begin
  producer : process
  begin
    for i in 1 to 4 loop
      q.push((key => i, val => i * 10));
      wait for 1 ns;
    end loop;
    wait;
  end process;
  consumer : process
    variable it : item;
  begin
    wait for 10 ns;
    report "size=" & integer'image(q.size);
    while not q.is_empty loop
      it := q.pop;
      report "pop " & integer'image(it.key) & " " & integer'image(it.val);
    end loop;
    wait;
  end process;
end architecture;
