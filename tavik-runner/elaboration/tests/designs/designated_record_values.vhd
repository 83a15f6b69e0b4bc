-- Allocators of records that hold access values, given by aggregates with several choices and others,
-- by the object an access value designates, by a function result and by a variable.
entity tb is
end entity tb;

architecture sim of tb is
  type node;
  type node_ptr is access node;
  type node is record
    val       : integer;
    flag      : boolean;
    next_node : node_ptr;
  end record;

  type cell;
  type cell_ptr is access cell;
  type cell is record
    low, high : integer;
    link      : cell_ptr;
  end record;

  impure function make(v : integer) return node is
  begin
    return (val => v, flag => v > 0, next_node => null);
  end function;
begin
  process
    variable p, q, r : node_ptr;
    variable n : node := (-5, false, null);
    variable c : cell_ptr;
  begin
    p := new node'(val => 1, flag => true, next_node => null);
    q := new node'(p.all);
    report "copy " & integer'image(q.val) & " " & boolean'image(q.flag);
    r := new node'(make(-3));
    report "function " & integer'image(r.val) & " " & boolean'image(r.flag);
    r := new node'(n);
    report "variable " & integer'image(r.val) & " " & boolean'image(r.flag);
    q.next_node := r;
    r := new node'(val => 9, flag => true, next_node => q);
    report "chain " & integer'image(r.next_node.next_node.val);
    c := new cell'(link => null, others => 7);
    report "others " & integer'image(c.low) & " " & integer'image(c.high);
    c := new cell'(low | high => 2, link => c);
    report "choices " & integer'image(c.low + c.high) & " " & integer'image(c.link.high);
    wait;
  end process;
end architecture sim;
