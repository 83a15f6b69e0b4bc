package list_gp is
  generic (type t; function to_string (x : t) return string is <>);
  type node;
  type node_ptr is access node;
  type node is record v : t; next_n : node_ptr; end record;
  type list_t is protected
    procedure add (x : t);
    impure function count return natural;
    impure function image return string;
    impure function item (i : natural) return t;
  end protected;
end package;
package body list_gp is
  type list_t is protected body
    variable head : node_ptr := null;
    variable n : natural := 0;
    procedure add (x : t) is
      variable p : node_ptr;
    begin
      if head = null then
        head := new node'(v => x, next_n => null);
      else
        p := head;
        while p.next_n /= null loop p := p.next_n; end loop;
        p.next_n := new node'(v => x, next_n => null);
      end if;
      n := n + 1;
    end procedure;
    impure function count return natural is begin return n; end function;
    impure function item (i : natural) return t is
      variable p : node_ptr := head;
    begin
      for k in 1 to i loop p := p.next_n; end loop;
      return p.v;
    end function;
    impure function image return string is
      impure function rest (i : natural) return string is
      begin
        if i >= n then return "]"; end if;
        if i = n - 1 then return to_string(item(i)) & "]"; end if;
        return to_string(item(i)) & " " & rest(i + 1);
      end function;
    begin
      return "[" & rest(0);
    end function;
  end protected body;
end package body;

package int_list is new work.list_gp generic map (t => integer);
package real_list is new work.list_gp generic map (t => real);

entity tb is end entity;
architecture a of tb is
  type color is (red, green, blue);
  package color_list is new work.list_gp generic map (t => color);
  shared variable li : work.int_list.list_t;
  shared variable lr : work.real_list.list_t;
  shared variable lc : color_list.list_t;
begin
  process begin
    li.add(3); li.add(-7); li.add(11);
    lr.add(0.5); lr.add(2.0);
    lc.add(blue); lc.add(red);
    report li.image & " " & lr.image & " " & lc.image;
    report integer'image(li.count) & " " & integer'image(li.item(1)) & " " & color'image(lc.item(0));
    assert li.count = 3 and li.item(2) = 11 and lc.item(1) = red and lr.item(1) = 2.0 severity failure;
    wait;
  end process;
end architecture;
