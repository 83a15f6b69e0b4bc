entity tb is
  generic (N : integer := 200; ROUNDS : integer := 2);
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    val : integer;
    prev, next_n : node_ptr;
  end record;
begin
  process
    variable head, tail, p, q : node_ptr;
    variable sum : integer := 0;
    variable target : integer;
  begin
    for r in 1 to ROUNDS loop
      for i in 1 to N loop
        p := new node;
        p.val := (i * 7919) mod N;
        p.prev := tail;
        if tail = null then head := p; else tail.next_n := p; end if;
        tail := p;
      end loop;
      -- search for each value, remove the found node
      for i in 0 to N - 1 loop
        target := (i * 31) mod N;
        p := head;
        while p /= null and p.val /= target loop
          p := p.next_n;
        end loop;
        if p /= null then
          sum := (sum + p.val + i) mod 1000003;
          if p.prev = null then head := p.next_n; else p.prev.next_n := p.next_n; end if;
          if p.next_n = null then tail := p.prev; else p.next_n.prev := p.prev; end if;
          deallocate(p);
        end if;
      end loop;
      while head /= null loop
        p := head; head := p.next_n; deallocate(p);
      end loop;
      tail := null;
    end loop;
    report "dll " & integer'image(sum);
    wait;
  end process;
end architecture;
