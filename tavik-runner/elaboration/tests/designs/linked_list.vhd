entity tb is
end entity tb;

architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    next_node : node_ptr;
  end record;
  type int_ptr is access integer;
begin
  process
    variable head : node_ptr := null;
    variable walker : node_ptr;
    variable sum : integer := 0;
    variable length : natural := 0;
    variable p : int_ptr;
  begin
    for i in 1 to 5 loop
      head := new node_t'(value => i * i, next_node => head);
    end loop;
    walker := head;
    while walker /= null loop
      sum := sum + walker.value;
      length := length + 1;
      walker := walker.next_node;
    end loop;
    report "length " & integer'image(length) & ", sum " & integer'image(sum);
    head.all.value := 100;
    report "head " & integer'image(head.value);
    while head /= null loop
      walker := head.next_node;
      deallocate(head);
      head := walker;
    end loop;
    assert head = null report "list not empty";
    p := new integer'(42);
    p.all := p.all + 1;
    report "p.all = " & integer'image(p.all);
    deallocate(p);
    report "after deallocate p = null is " & boolean'image(p = null);
    deallocate(p);
    report "dereference of null";
    report integer'image(p.all);
    report "not reached";
    wait;
  end process;
end architecture sim;
