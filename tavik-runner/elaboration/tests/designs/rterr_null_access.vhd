entity tb is
end entity tb;

architecture sim of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
begin
  process
    variable head, walk : node_ptr;
    variable total : integer := 0;
  begin
    for k in 1 to 3 loop
      head := new node'(k, head);
    end loop;
    walk := head;
    for k in 1 to 4 loop
      total := total + walk.value;
      report "total " & integer'image(total);
      walk := walk.next_node;
    end loop;
    wait;
  end process;
end architecture sim;
