-- A protected binary tree with recursive procedures over access parameters, one shared variable per generate body and one in a block, filled and read by different processes.
entity tb is end entity;
architecture sim of tb is
  type tree_pt is protected
    procedure insert(k : integer);
    impure function inorder return string;
    impure function depth return natural;
  end protected;
  type tree_pt is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record k : integer; l, r : node_ptr; end record;
    variable root : node_ptr;
    type line_t is access string;
    procedure ins(variable n : inout node_ptr; k : integer) is
    begin
      if n = null then n := new node_t'(k, null, null);
      elsif k < n.k then ins(n.l, k);
      else ins(n.r, k);
      end if;
    end procedure;
    procedure insert(k : integer) is begin ins(root, k); end procedure;
    procedure walk(variable n : in node_ptr; variable acc : inout line_t) is
      variable old : line_t;
    begin
      if n = null then return; end if;
      walk(n.l, acc);
      old := acc;
      acc := new string'(old.all & integer'image(n.k) & " ");
      deallocate(old);
      walk(n.r, acc);
    end procedure;
    impure function inorder return string is
      variable acc : line_t := new string'("");
    begin
      walk(root, acc);
      return acc.all;
    end function;
    procedure d(variable n : in node_ptr; variable r : out natural) is
      variable a, b : natural;
    begin
      if n = null then r := 0; return; end if;
      d(n.l, a); d(n.r, b);
      if a > b then r := a + 1; else r := b + 1; end if;
    end procedure;
    impure function depth return natural is
      variable r : natural;
    begin
      d(root, r);
      return r;
    end function;
  end protected body;
begin
  g : for i in 1 to 3 generate
    shared variable t : tree_pt;
  begin
    fill : process
    begin
      for j in 0 to 4 + i loop
        t.insert(((j * 7 + i * 3) mod 11) - 5);
      end loop;
      wait for i * 1 ns;
      report "tree " & integer'image(i) & ": " & t.inorder & "depth " & integer'image(t.depth);
      wait;
    end process;
    peek : process
    begin
      wait for 5 ns;
      report "peek " & integer'image(i) & " depth " & integer'image(t.depth);
      wait;
    end process;
  end generate;
  b : block
    shared variable bt : tree_pt;
  begin
    process
    begin
      bt.insert(3); bt.insert(1); bt.insert(2);
      report "block tree " & bt.inorder;
      wait;
    end process;
  end block;
end architecture;
