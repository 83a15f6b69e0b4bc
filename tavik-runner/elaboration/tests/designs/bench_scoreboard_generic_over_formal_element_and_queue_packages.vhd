-- A scoreboard package whose generics are an element package and a queue package instantiated from it, instantiated in a library and in an architecture with another comparison.
package elem_gpkg is
  generic (type elem_t; function image(e : elem_t) return string; function same(a, b : elem_t) return boolean);
  type elem_ptr is access elem_t;
end package;

package queue_gpkg is
  generic (package e is new work.elem_gpkg generic map (<>));
  use e.all;
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record v : elem_t; n : cell_ptr; end record;
  type queue_pt is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function len return natural;
  end protected;
end package;
package body queue_gpkg is
  type queue_pt is protected body
    variable h, t : cell_ptr;
    variable c : natural := 0;
    procedure push(x : elem_t) is
      variable p : cell_ptr := new cell_t'(x, null);
    begin
      if t = null then h := p; else t.n := p; end if;
      t := p; c := c + 1;
    end procedure;
    impure function pop return elem_t is
      variable p : cell_ptr := h;
      variable r : elem_t;
    begin
      r := p.v; h := p.n;
      if h = null then t := null; end if;
      deallocate(p); c := c - 1;
      return r;
    end function;
    impure function len return natural is begin return c; end function;
  end protected body;
end package body;

package sb_gpkg is
  generic (package e is new work.elem_gpkg generic map (<>);
           package q is new work.queue_gpkg generic map (e => e));
  use e.all;
  type sb_pt is protected
    procedure expect(x : elem_t);
    procedure actual(x : elem_t);
    procedure summary(name : string);
  end protected;
end package;
package body sb_gpkg is
  type sb_pt is protected body
    variable exp_q : q.queue_pt;
    variable ok, bad, unexp : natural := 0;
    procedure expect(x : elem_t) is begin exp_q.push(x); end procedure;
    procedure actual(x : elem_t) is
      variable ex : elem_t;
    begin
      if exp_q.len = 0 then
        unexp := unexp + 1;
        report "unexpected " & image(x) severity warning;
        return;
      end if;
      ex := exp_q.pop;
      if same(ex, x) then ok := ok + 1;
      else
        bad := bad + 1;
        report "mismatch exp " & image(ex) & " got " & image(x) severity error;
      end if;
    end procedure;
    procedure summary(name : string) is
    begin
      report name & ": ok=" & integer'image(ok) & " bad=" & integer'image(bad) & " unexpected=" & integer'image(unexp) &
             " pending=" & integer'image(exp_q.len);
    end procedure;
  end protected body;
end package body;

package int_elem is new work.elem_gpkg generic map (elem_t => integer, image => integer'image, same => "=");
package int_queue is new work.queue_gpkg generic map (e => work.int_elem);
package int_sb is new work.sb_gpkg generic map (e => work.int_elem, q => work.int_queue);

entity tb is end entity;
architecture sim of tb is
  function mod_eq(a, b : integer) return boolean is begin return a mod 10 = b mod 10; end function;
  function img(x : integer) return string is begin return "#" & integer'image(x); end function;
  package m_elem is new work.elem_gpkg generic map (elem_t => integer, image => img, same => mod_eq);
  package m_queue is new work.queue_gpkg generic map (e => m_elem);
  package m_sb is new work.sb_gpkg generic map (e => m_elem, q => m_queue);
  shared variable sb1 : work.int_sb.sb_pt;
  shared variable sb2 : m_sb.sb_pt;
begin
  process
  begin
    for i in 1 to 5 loop
      sb1.expect(i * 3);
      sb2.expect(i * 3);
    end loop;
    for i in 1 to 6 loop
      sb1.actual(i * 3 + (i / 4) * 10);
      sb2.actual(i * 3 + (i / 4) * 10);
    end loop;
    sb1.summary("exact");
    sb2.summary("mod10");
    wait;
  end process;
end architecture;
