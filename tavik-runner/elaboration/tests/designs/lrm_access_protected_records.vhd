entity tb is
end entity tb;

architecture sim of tb is
  type node;
  type node_ptr is access node;
  type node is record
    value : integer;
    next_node : node_ptr;
  end record;
  type str_ptr is access string;
  type int_ptr is access integer;

  type counter is protected
    procedure add(n : integer := 1);
    impure function get return integer;
    impure function name return string;
  end protected counter;

  type counter is protected body
    variable total : integer := 0;
    variable label_text : str_ptr := new string'("ctr");
    procedure add(n : integer := 1) is
    begin
      total := total + n;
    end procedure;
    impure function get return integer is
    begin
      return total;
    end function;
    impure function name return string is
    begin
      return label_text.all & integer'image(total);
    end function;
  end protected body counter;

  shared variable shared_ctr : counter;
begin
  worker : for i in 1 to 3 generate
    process
    begin
      shared_ctr.add(i);
      wait;
    end process;
  end generate;

  process
    variable head, p : node_ptr;
    variable s : str_ptr;
    variable ip, iq : int_ptr;
    variable sum, count : integer := 0;
    variable local : counter;
  begin
    -- build a list 1..5 at the head and walk it
    for i in 1 to 5 loop
      head := new node'(i, head);
    end loop;
    p := head;
    while p /= null loop
      sum := sum + p.value;
      count := count + 1;
      p := p.next_node;
    end loop;
    assert sum = 15 and count = 5 and head.value = 5 and head.next_node.all.value = 4;
    -- free the list
    while head /= null loop
      p := head.next_node;
      deallocate(head);
      head := p;
    end loop;
    assert head = null;
    -- unconstrained designated subtypes take the bounds of the initial value
    s := new string'("abcdef");
    assert s'length = 6 and s(2 to 3) = "bc" and s.all'right = 6;
    s(1) := 'Z';
    assert s.all = "Zbcdef";
    deallocate(s);
    assert s = null;
    s := new string(1 to 3);
    s.all := "xyz";
    assert s.all = "xyz";
    -- two access values to one object
    ip := new integer'(5);
    iq := ip;
    iq.all := 9;
    assert ip.all = 9 and ip = iq;
    ip := new integer;
    assert ip.all = integer'left and ip /= iq;
    -- protected objects: a local one and a shared one
    local.add;
    local.add(4);
    assert local.get = 5 and local.name = "ctr5";
    wait for 1 ns;
    assert shared_ctr.get = 6;
    report "access sum=" & integer'image(sum) & " " & s.all & " " & local.name & " shared=" & integer'image(shared_ctr.get);
    report "done";
    wait;
  end process;
end architecture sim;
