entity tb is
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  procedure link(variable a : in node_ptr; variable b : in node_ptr) is
  begin
    a.next_node := b;
    a.all.value := a.value + 10;
  end procedure;
begin
  process
    variable x, y : node_ptr;
  begin
    x := new node'(1, null);
    y := new node'(2, null);
    link(x, y);
    report integer'image(x.next_node.value) & " " & integer'image(x.value);
    wait;
  end process;
end architecture;
