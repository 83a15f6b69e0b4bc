library ieee;
use ieee.std_logic_1164.all;

-- An in-order scoreboard of integer tuples kept in a linked list.
package scoreboard_pkg is
  type item_t is record
    kind  : natural;
    len   : natural;
    sum   : natural;
    crcok : boolean;
  end record;

  function image(it : item_t) return string;

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure push(it : item_t);
    procedure check(got : item_t);
    impure function pending return natural;
    impure function matches return natural;
    impure function errors return natural;
    procedure summary;
  end protected;
end package;

package body scoreboard_pkg is
  function image(it : item_t) return string is
  begin
    return "(kind=" & integer'image(it.kind) & " len=" & integer'image(it.len) & " sum=" &
      integer'image(it.sum) & " crc=" & boolean'image(it.crcok) & ")";
  end function;

  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      it   : item_t;
      next_node : node_ptr;
    end record;
    type name_ptr is access string;
    variable head, tail : node_ptr;
    variable count, good, bad : natural := 0;
    variable label_ptr : name_ptr := new string'("sb");

    procedure set_name(name : string) is
    begin
      deallocate(label_ptr);
      label_ptr := new string'(name);
    end procedure;

    procedure push(it : item_t) is
      variable n : node_ptr := new node_t'(it, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure check(got : item_t) is
      variable n : node_ptr;
    begin
      if head = null then
        report label_ptr.all & ": unexpected " & image(got) severity error;
        bad := bad + 1;
        return;
      end if;
      n := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
      if n.it = got then
        good := good + 1;
      else
        bad := bad + 1;
        report label_ptr.all & ": expected " & image(n.it) & " got " & image(got) severity error;
      end if;
      deallocate(n);
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function matches return natural is
    begin
      return good;
    end function;

    impure function errors return natural is
    begin
      return bad;
    end function;

    procedure summary is
    begin
      report label_ptr.all & ": " & integer'image(good) & " matched, " & integer'image(bad) &
        " mismatched, " & integer'image(count) & " pending";
    end procedure;
  end protected body;
end package body;
