entity tb is end;
architecture a of tb is
  type node_t;
  type node_p is access node_t;
  type child_arr is array (natural range <>) of node_p;
  type child_arr_p is access child_arr;
  type node_t is record
    key : integer;
    parent : node_p;
    kids : child_arr_p;
  end record;
  type msg_t is record
    len : natural;
    text : string;
  end record;
  type msg_p is access msg_t;

  procedure add_child(variable p : inout node_p; k : integer) is
    variable old : child_arr_p := p.kids;
    variable c : node_p := new node_t'(key => k, parent => p, kids => null);
  begin
    if old = null then
      p.kids := new child_arr'(0 => c);
    else
      p.kids := new child_arr'(old.all & c);
      deallocate(old);
    end if;
  end procedure;

  procedure depth_sum(variable p : in node_p; d : natural; variable s : out integer) is
    variable sub, acc : integer;
  begin
    acc := p.key * d;
    if p.kids /= null then
      for i in p.kids'range loop
        depth_sum(p.kids(i), d + 1, sub);
        acc := acc + sub;
      end loop;
    end if;
    s := acc;
  end procedure;

  procedure free_tree(p : inout node_p) is
  begin
    if p.kids /= null then
      for i in p.kids'range loop
        free_tree(p.kids(i));
      end loop;
      deallocate(p.kids);
    end if;
    deallocate(p);
  end procedure;
begin
  process
    variable root, n : node_p;
    variable m : msg_p;
    variable path : integer := 0;
  begin
    root := new node_t'(key => 1, parent => null, kids => null);
    for i in 2 to 4 loop add_child(root, i); end loop;
    add_child(root.kids(1), 10);
    add_child(root.kids(1), 11);
    add_child(root.kids(1).kids(0), 100);
    report "kids " & integer'image(root.kids'length) & " grandkids " & integer'image(root.kids(1).kids'length);
    depth_sum(root, 1, path);
    report "depth_sum " & integer'image(path);
    path := 0;
    n := root.kids(1).kids(0).kids(0);
    while n /= null loop
      path := path * 100 + n.key;
      n := n.parent;
    end loop;
    report "path " & integer'image(path);
    free_tree(root);
    report "root null " & boolean'image(root = null);
    m := new msg_t'(len => 5, text => "hello");
    report "msg " & m.text & " " & integer'image(m.text'length) & " " & integer'image(m.len);
    m.text(1) := 'j';
    report "msg " & m.all.text;
    deallocate(m);
    m := new msg_t(text(1 to 3));
    m.text := "abc";
    m.len := m.text'length;
    report "msg2 " & m.text & " " & integer'image(m.len);
    wait;
  end process;
end;
