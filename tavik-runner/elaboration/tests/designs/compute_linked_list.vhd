use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    key  : integer;
    next_node : node_ptr;
  end record;

  procedure insert_sorted(head : inout node_ptr; k : integer) is
    variable p : node_ptr := head;
    variable fresh : node_ptr := new node_t'(k, null);
  begin
    if head = null or head.key >= k then
      fresh.next_node := head;
      head := fresh;
      return;
    end if;
    while p.next_node /= null and p.next_node.key < k loop
      p := p.next_node;
    end loop;
    fresh.next_node := p.next_node;
    p.next_node := fresh;
  end procedure;
begin
  process
    variable head, p, q : node_ptr;
    variable seed : integer := 7;
    variable count, check : integer := 0;
    variable l : line;
  begin
    for i in 1 to N loop
      seed := (seed * 75 + 74) mod 65537;
      insert_sorted(head, seed);
    end loop;
    -- Drop every third node.
    p := head;
    while p /= null and p.next_node /= null loop
      q := p.next_node;
      if q.key mod 3 = 0 then
        p.next_node := q.next_node;
        deallocate(q);
      else
        p := q;
      end if;
    end loop;
    p := head;
    while p /= null loop
      count := count + 1;
      check := (check * 3 + p.key) mod 1000003;
      q := p;
      p := p.next_node;
      deallocate(q);
    end loop;
    write(l, string'("count=") & integer'image(count) & " check=" & integer'image(check));
    writeline(output, l);
    wait;
  end process;
end architecture;
