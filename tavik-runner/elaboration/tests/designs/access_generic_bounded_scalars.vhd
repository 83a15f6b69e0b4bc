-- Access types whose designated scalar subtype takes its bounds from a generic: allocators with and
-- without an initial value, reads and writes through the designated object (also as an actual of an inout
-- formal and as a record element), and the check of the subtype on a value stored out of its range.
entity sub is
  generic (g : positive := 5);
end entity;
architecture a of sub is
  subtype index_t is integer range 0 to g;
  type index_ptr is access index_t;
  type real_ptr is access real range 0.0 to real(g);
  type node;
  type node_ptr is access node;
  type node is record
    value : index_t;
    next_node : node_ptr;
  end record;
  procedure bump(x : inout integer) is
  begin
    x := x + 1;
  end procedure;
begin
  process
    variable p : index_ptr := new index_t'(3);
    variable q : index_ptr;
    variable r : real_ptr := new real'(1.5);
    variable n : node_ptr := new node'(2, null);
  begin
    q := new index_t;
    report integer'image(p.all) & " " & integer'image(q.all) & " " & real'image(r.all);
    bump(p.all);
    q.all := p.all - 4;
    n.next_node := new node'(n.value + 1, null);
    report integer'image(p.all) & " " & integer'image(q.all) & " " & integer'image(n.next_node.value);
    deallocate(q);
    report "q is null: " & boolean'image(q = null);
    p.all := p.all + 2;
    report "not reached";
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  u : entity work.sub generic map (g => 5);
end architecture;
