-- Access values that designate access values: records, record fields, arrays and their elements read and written through an explicit dereference followed by an implicit one (r.all.v, b.all.vals(1), a.all(2)).
entity tb is end entity;
architecture sim of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record v : integer; nxt : node_ptr; end record;
  type node_ref is access node_ptr;
  type big_t is record name : string(1 to 3); vals : integer_vector(0 to 2); end record;
  type big_ptr is access big_t;
  type big_ref is access big_ptr;
  type iv_ptr is access integer_vector;
  type iv_ref is access iv_ptr;
begin
  process
    variable n : node_ptr := new node_t'(1, new node_t'(2, null));
    variable r : node_ref := new node_ptr'(n);
    variable b : big_ref := new big_ptr'(new big_t'("abc", (7, 8, 9)));
    variable a : iv_ref := new iv_ptr'(new integer_vector'(4, 5, 6));
    variable k : integer;
  begin
    report "r.all.v " & integer'image(r.all.v) & " r.all.nxt.v " & integer'image(r.all.nxt.v);
    r.all.v := 10;
    r.all.nxt.v := 20;
    report "after writes n.v " & integer'image(n.v) & " n.nxt.v " & integer'image(n.nxt.v);
    r.all := r.all.nxt;
    report "moved r.all.v " & integer'image(r.all.v) & " null next " & boolean'image(r.all.nxt = null);
    report "b.all.name " & b.all.name & " vals(1) " & integer'image(b.all.vals(1)) & " b.all.all.name " & b.all.all.name;
    b.all.name := "xyz";
    b.all.vals(2) := 90;
    report "b after " & b.all.name & " " & integer'image(b.all.vals(2));
    k := a.all(1);
    a.all(2) := 60;
    report "a.all(1) " & integer'image(k) & " a.all(2) " & integer'image(a.all(2)) & " len " & integer'image(a.all'length) & " a.all.all(0) " & integer'image(a.all.all(0));
    wait;
  end process;
end architecture;
