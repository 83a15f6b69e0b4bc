entity tb is
  generic (N : integer := 1000; ROUNDS : integer := 10);
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    val : integer;
    key : integer;
    next_n : node_ptr;
  end record;
begin
  process
    variable head, p : node_ptr;
    variable sum : integer := 0;
  begin
    for r in 1 to ROUNDS loop
      for i in 1 to N loop
        head := new node'(i, r, head);
      end loop;
      while head /= null loop
        p := head;
        sum := (sum + p.val * 3 + p.key) mod 1000003;
        head := p.next_n;
        deallocate(p);
      end loop;
    end loop;
    report "sll " & integer'image(sum);
    wait;
  end process;
end architecture;
