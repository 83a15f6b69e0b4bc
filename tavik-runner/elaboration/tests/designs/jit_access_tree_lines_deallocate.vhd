library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  type tree;
  type tree_ptr is access tree;
  type tree is record
    key : integer;
    name : line;
    left, right : tree_ptr;
    count : natural;
  end record;
  procedure insert(t : inout tree_ptr; k : integer; n : string) is
    variable p : tree_ptr := t;
  begin
    if t = null then
      t := new tree'(k, new string'(n), null, null, 1);
      return;
    end if;
    loop
      if k = p.key then
        p.count := p.count + 1;
        deallocate(p.name);
        p.name := new string'(n);
        return;
      elsif k < p.key then
        if p.left = null then p.left := new tree'(k, new string'(n), null, null, 1); return; end if;
        p := p.left;
      else
        if p.right = null then p.right := new tree'(k, new string'(n), null, null, 1); return; end if;
        p := p.right;
      end if;
    end loop;
  end procedure;
  procedure height(variable t : in tree_ptr; h : out natural) is
    variable l, r : natural;
  begin
    if t = null then h := 0; return; end if;
    height(t.left, l); height(t.right, r);
    if l > r then h := l + 1; else h := r + 1; end if;
  end procedure;
  procedure walk(variable t : in tree_ptr; variable l : inout line; variable total : inout natural) is
  begin
    if t = null then return; end if;
    walk(t.left, l, total);
    if t.count > 1 then
      write(l, integer'image(t.key) & ":" & t.name.all & "x" & integer'image(t.count) & " ");
    end if;
    total := total + t.count;
    walk(t.right, l, total);
  end procedure;
  procedure free_tree(t : inout tree_ptr) is
  begin
    if t = null then return; end if;
    free_tree(t.left);
    free_tree(t.right);
    deallocate(t.name);
    deallocate(t);
  end procedure;
  type int_vec is array (natural range <>) of integer;
  type vec_ptr is access int_vec;
  procedure append(v : inout vec_ptr; x : integer) is
    variable nv : vec_ptr;
  begin
    if v = null then
      v := new int_vec'(0 => x);
    else
      nv := new int_vec(0 to v'length);
      nv(0 to v'length - 1) := v.all;
      nv(v'length) := x;
      deallocate(v);
      v := nv;
    end if;
  end procedure;
begin
  process
    variable root : tree_ptr;
    variable l : line;
    variable total : natural := 0;
    variable x : unsigned(15 downto 0) := x"1D2C";
    variable v : vec_ptr;
    variable s : integer := 0;
  begin
    for i in 0 to 799 loop
      x := x(14 downto 0) & (x(15) xor x(14) xor x(12) xor x(3));
      insert(root, to_integer(x(8 downto 0)), "n" & integer'image(i));
      if i mod 7 = 0 then append(v, to_integer(x(5 downto 0))); end if;
    end loop;
    walk(root, l, total);
    height(root, s);
    report "height=" & integer'image(s) & " total=" & integer'image(total) & " line length=" & integer'image(l'length);
    report l.all(1 to 120);
    deallocate(l);
    s := 0;
    for i in v'range loop s := s + v(i) * (i + 1); end loop;
    report "v'length=" & integer'image(v'length) & " s=" & integer'image(s) & " v(v'high)=" & integer'image(v(v'high));
    free_tree(root);
    report "freed " & boolean'image(root = null);
    wait;
  end process;
end;
