-- An in-order scoreboard over any item type: a FIFO of expected items, each with a tag.
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;

package scoreboard_gpkg is
  generic (
    type item_t;
    function to_str(i : item_t) return string;
    function eq(a, b : item_t) return boolean
  );

  type scoreboard_pt is protected
    procedure set_id(parent : id_t; name : string);
    procedure push(item : item_t; tag : string := "");
    procedure check(actual : item_t);
    impure function pending return natural;
    impure function checked return natural;
    impure function errors return natural;
    impure function peek_tag return string;
    procedure flush;
  end protected;
end package;

package body scoreboard_gpkg is
  type scoreboard_pt is protected body
    type tag_ptr is access string;
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      tag : tag_ptr;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable n_pending, n_checked, n_errors : natural := 0;
    variable id : id_t := ROOT_ID;

    procedure set_id(parent : id_t; name : string) is
    begin
      id := alog.new_id(name, parent);
    end procedure;

    procedure push(item : item_t; tag : string := "") is
      variable node : node_ptr := new node_t;
    begin
      node.item := item;
      node.tag := new string'(tag);
      if tail = null then
        head := node;
      else
        tail.next_node := node;
      end if;
      tail := node;
      n_pending := n_pending + 1;
    end procedure;

    procedure pop_head is
      variable old : node_ptr := head;
    begin
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(old.tag);
      deallocate(old);
      n_pending := n_pending - 1;
    end procedure;

    procedure check(actual : item_t) is
    begin
      n_checked := n_checked + 1;
      if head = null then
        n_errors := n_errors + 1;
        alog.alert(id, ERROR, "unexpected " & to_str(actual) & " (nothing pending)");
        return;
      end if;
      if eq(head.item, actual) then
        alog.log(id, DEBUG, "match " & to_str(actual) & " [" & head.tag.all & "]");
      else
        n_errors := n_errors + 1;
        alog.alert(id, ERROR, "expected " & to_str(head.item) & " got " & to_str(actual)
                   & " [" & head.tag.all & "]");
      end if;
      pop_head;
    end procedure;

    impure function pending return natural is
    begin
      return n_pending;
    end function;

    impure function checked return natural is
    begin
      return n_checked;
    end function;

    impure function errors return natural is
    begin
      return n_errors;
    end function;

    impure function peek_tag return string is
    begin
      if head = null then
        return "<empty>";
      end if;
      return head.tag.all;
    end function;

    procedure flush is
    begin
      while head /= null loop
        pop_head;
      end loop;
    end procedure;
  end protected body;
end package body;
