-- An in-order scoreboard of any element type, its queue a linked list inside a protected type.
package scoreboard_gpkg is
  generic (
    type element_t;
    function equal(l, r : element_t) return boolean;
    function to_str(e : element_t) return string);

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure expect(e : element_t);
    procedure actual(e : element_t);
    impure function pending return natural;
    impure function checked return natural;
    impure function failures return natural;
    impure function summary return string;
  end protected;
end package;

package body scoreboard_gpkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : element_t;
      next_node : node_ptr;
    end record;
    type text_ptr is access string;
    variable head, tail : node_ptr := null;
    variable waiting, passes, fails : natural := 0;
    variable name_text : text_ptr := new string'("scoreboard");

    procedure set_name(name : string) is
    begin
      deallocate(name_text);
      name_text := new string'(name);
    end procedure;

    procedure expect(e : element_t) is
      variable n : node_ptr := new node_t;
    begin
      n.value := e;
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      waiting := waiting + 1;
    end procedure;

    procedure actual(e : element_t) is
      variable n : node_ptr := head;
    begin
      if n = null then
        fails := fails + 1;
        report name_text.all & ": nothing expected, got " & to_str(e) severity error;
        return;
      end if;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      waiting := waiting - 1;
      if equal(n.value, e) then
        passes := passes + 1;
      else
        fails := fails + 1;
        report name_text.all & ": expected " & to_str(n.value) & ", got " & to_str(e) severity error;
      end if;
      deallocate(n);
    end procedure;

    impure function pending return natural is
    begin
      return waiting;
    end function;

    impure function checked return natural is
    begin
      return passes + fails;
    end function;

    impure function failures return natural is
    begin
      return fails;
    end function;

    impure function summary return string is
    begin
      return name_text.all & ": " & integer'image(passes) & " passed, " & integer'image(fails) & " failed, " &
        integer'image(waiting) & " pending";
    end function;
  end protected body;
end package body;
