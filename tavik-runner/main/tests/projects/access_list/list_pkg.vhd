use std.textio.all;

-- An ordered list of integers on access types, with its own memory management.
package list_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    tag   : string(1 to 4);
    next_node : node_ptr;
  end record;
  type list_t is protected
    procedure insert(v : integer; tag : string);
    impure function remove_first return integer;
    impure function image return string;
    impure function length return natural;
  end protected list_t;
end package list_pkg;

package body list_pkg is
  type list_t is protected body
    variable head : node_ptr := null;
    variable count : natural := 0;

    procedure insert(v : integer; tag : string) is
      variable p : node_ptr := head;
      variable fresh : node_ptr := new node_t'(v, tag, null);
    begin
      count := count + 1;
      if head = null or head.value > v then
        fresh.next_node := head;
        head := fresh;
        return;
      end if;
      while p.next_node /= null and p.next_node.value <= v loop
        p := p.next_node;
      end loop;
      fresh.next_node := p.next_node;
      p.next_node := fresh;
    end procedure;

    impure function remove_first return integer is
      variable p : node_ptr := head;
      variable v : integer;
    begin
      assert head /= null report "remove from an empty list" severity failure;
      v := p.value;
      head := p.next_node;
      deallocate(p);
      count := count - 1;
      return v;
    end function;

    impure function image return string is
      variable p : node_ptr := head;
      variable s : line;
    begin
      write(s, string'(""));
      while p /= null loop
        write(s, integer'image(p.value) & ":" & p.tag & " ");
        p := p.next_node;
      end loop;
      return s.all;
    end function;

    impure function length return natural is
    begin
      return count;
    end function;
  end protected body list_t;
end package body list_pkg;
