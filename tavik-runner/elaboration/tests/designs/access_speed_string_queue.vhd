entity tb is
  generic (N : integer := 100; ROUNDS : integer := 10);
end entity;
architecture a of tb is
  type str_ptr is access string;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    s : str_ptr;
    next_c : cell_ptr;
  end record;
begin
  process
    variable head, tail, c : cell_ptr;
    variable s : str_ptr;
    variable sum : integer := 0;
  begin
    for r in 1 to ROUNDS loop
      for i in 1 to N loop
        c := new cell;
        c.s := new string'("item_" & integer'image(i) & "_r" & integer'image(r));
        if tail = null then head := c; else tail.next_c := c; end if;
        tail := c;
      end loop;
      while head /= null loop
        c := head;
        s := c.s;
        sum := (sum + s'length * 13 + character'pos(s(s'right))) mod 1000003;
        head := c.next_c;
        deallocate(s);
        deallocate(c);
      end loop;
      tail := null;
    end loop;
    report "strq " & integer'image(sum);
    wait;
  end process;
end architecture;
