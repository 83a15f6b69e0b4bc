-- Access-to-access values: the designated access value passed as an inout variable, fields reached through it linked and bumped, the designated record copied whole, and deallocation through a second reference.
entity tb is end entity;
architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record v : integer; nxt : node_ptr; end record;
  type node_ref is access node_ptr;
  procedure bump(variable p : inout node_ptr; d : integer) is
  begin
    p.v := p.v + d;
  end procedure;
  procedure link(variable p : inout node_ptr; v : integer) is
  begin
    p := new node_t'(v, p);
  end procedure;
begin
  process
    variable r : node_ref := new node_ptr'(new node_t'(1, null));
    variable copy : node_t;
    variable rr : node_ref;
  begin
    bump(r.all, 5);
    link(r.all.nxt, 7);
    link(r.all.nxt, 8);
    report "v " & integer'image(r.all.v) & " next " & integer'image(r.all.nxt.v) & " next2 " & integer'image(r.all.nxt.nxt.v);
    copy := r.all.all;
    copy.v := 100;
    r.all.all := copy;
    report "after whole " & integer'image(r.all.v) & " null? " & boolean'image(r.all = null) & " " & boolean'image(r.all.nxt.nxt.nxt = null);
    rr := r;
    deallocate(rr.all.nxt.nxt);
    report "dealloc'd: " & boolean'image(r.all.nxt.nxt = null);
    deallocate(r.all);
    report "r.all null " & boolean'image(r.all = null) & " rr.all null " & boolean'image(rr.all = null);
    wait;
  end process;
end architecture;
