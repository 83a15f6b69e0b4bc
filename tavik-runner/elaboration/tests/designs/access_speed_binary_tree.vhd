entity tb is
  generic (N : integer := 1000; ROUNDS : integer := 2);
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    key : integer;
    count : integer;
    left, right : node_ptr;
  end record;
  procedure free_tree(p : inout node_ptr) is
  begin
    if p /= null then
      free_tree(p.left);
      free_tree(p.right);
      deallocate(p);
    end if;
  end procedure;
begin
  process
    variable root, p : node_ptr;
    variable k, sum : integer := 0;
    variable found : boolean;
  begin
    for r in 1 to ROUNDS loop
      for i in 1 to N loop
        k := ((i mod 200000) * 7919 + r + i / 200000) mod 1000003;
        if root = null then
          root := new node'(k, 1, null, null);
        else
          p := root;
          loop
            if k = p.key then p.count := p.count + 1; exit;
            elsif k < p.key then
              if p.left = null then p.left := new node'(k, 1, null, null); exit; end if;
              p := p.left;
            else
              if p.right = null then p.right := new node'(k, 1, null, null); exit; end if;
              p := p.right;
            end if;
          end loop;
        end if;
      end loop;
      for i in 1 to N loop
        k := ((i mod 20000) * 104729 + i / 20000) mod 1000003;
        p := root;
        found := false;
        while p /= null loop
          if k = p.key then found := true; exit;
          elsif k < p.key then p := p.left;
          else p := p.right;
          end if;
        end loop;
        if found then sum := sum + 1; end if;
        sum := (sum + k mod 7) mod 1000003;
      end loop;
      free_tree(root);
    end loop;
    report "tree " & integer'image(sum);
    wait;
  end process;
end architecture;
