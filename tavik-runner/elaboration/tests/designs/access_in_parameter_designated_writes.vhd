-- Procedures write through `in` parameters of access types: the designated objects are variables.
entity tb is
end entity;
architecture a of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  type arr is array (0 to 3) of integer;
  type arr_ptr is access arr;
  procedure link(variable a : in node_ptr; variable b : in node_ptr) is
  begin
    a.next_node := b;
    a.all.value := a.value + 10;
  end procedure;
  procedure fill(variable p : in arr_ptr) is
  begin
    p(0) := 4;
    p(1 to 2) := (5, 6);
    p.all(3) := 7;
  end procedure;
begin
  process
    variable x, y : node_ptr;
    variable v : arr_ptr := new arr'(others => 0);
  begin
    x := new node'(1, null);
    y := new node'(2, null);
    link(x, y);
    report integer'image(x.next_node.value) & " " & integer'image(x.value);
    fill(v);
    report integer'image(v(0)) & " " & integer'image(v(1)) & " " & integer'image(v(2)) & " " &
      integer'image(v(3));
    wait;
  end process;
end architecture;
