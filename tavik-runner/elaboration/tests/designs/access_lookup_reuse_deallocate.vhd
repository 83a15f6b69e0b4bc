-- Repeated dereferences of one access value: a deallocation through another variable, through a procedure
-- and in a loop over a list makes the next dereference fail at its own place.
entity tb is
  generic (WHICH : natural := 0);
end entity;

architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    key : integer;
    next_node : node_ptr;
  end record;

  procedure drop(p : inout node_ptr) is
  begin
    deallocate(p);
  end procedure;
begin
  process
    variable p, q, r, head : node_ptr;
    variable s : integer := 0;
  begin
    p := new node_t'(5, null);
    q := p;
    s := p.key + p.key;
    report "twice " & integer'image(s);
    if WHICH = 0 then
      deallocate(q);
      s := s + p.key;
    elsif WHICH = 1 then
      drop(q);
      s := s + p.key;
    else
      head := null;
      for i in 1 to 4 loop
        head := new node_t'(i, head);
      end loop;
      p := head;
      while p /= null loop
        s := s + p.key;
        q := p.next_node;
        if p.key = 2 then
          r := p;
          deallocate(r);
        end if;
        s := s + p.key;
        p := q;
      end loop;
    end if;
    report "not reached " & integer'image(s);
    wait;
  end process;
end architecture;
