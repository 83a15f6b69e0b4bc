-- A protected mailbox of records with unconstrained string and vector fields kept as a linked list of access values, appended through a cursor of an access-to-access type, with deletion in the middle.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type msg_t is record
    id   : natural;
    body_t : string;
    bits : std_logic_vector;
  end record;
  type str_ptr is access string;
  type slv_ptr is access std_logic_vector;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record id : natural; s : str_ptr; b : slv_ptr; nxt : node_ptr; end record;
  type node_ref is access node_ptr;
  type mbox_pt is protected
    procedure post(m : msg_t);
    impure function take return msg_t;
    impure function peek_len return natural;
    procedure drop(id : natural);
    impure function ids return string;
  end protected;
  type mbox_pt is protected body
    variable head : node_ptr;
    procedure post(m : msg_t) is
      variable p : node_ptr := new node_t'(m.id, new string'(m.body_t), new std_logic_vector'(m.bits), null);
      variable r : node_ref := new node_ptr'(head);
    begin
      if head = null then head := p;
      else
        p.nxt := null;
        while r.all.nxt /= null loop r.all := r.all.nxt; end loop;
        r.all.nxt := p;
      end if;
      deallocate(r);
    end procedure;
    impure function take return msg_t is
      variable p : node_ptr := head;
    begin
      head := p.nxt;
      return (id => p.id, body_t => p.s.all, bits => p.b.all);
    end function;
    impure function peek_len return natural is begin return head.s'length; end function;
    procedure drop(id : natural) is
      variable prev, cur : node_ptr;
    begin
      cur := head;
      while cur /= null loop
        if cur.id = id then
          if prev = null then head := cur.nxt; else prev.nxt := cur.nxt; end if;
          deallocate(cur.s); deallocate(cur.b); deallocate(cur);
          return;
        end if;
        prev := cur; cur := cur.nxt;
      end loop;
      report "drop: no id " & integer'image(id) severity warning;
    end procedure;
    impure function ids return string is
      variable cur : node_ptr := head;
      variable s : str_ptr := new string'("");
      variable t : str_ptr;
    begin
      while cur /= null loop
        t := s; s := new string'(t.all & integer'image(cur.id) & ";"); deallocate(t);
        cur := cur.nxt;
      end loop;
      return s.all;
    end function;
  end protected body;
  shared variable mb : mbox_pt;
  procedure show(m : msg_t) is
  begin
    report "msg " & integer'image(m.id) & " [" & m.body_t & "] " & to_string(m.bits) & " bits'range " &
           integer'image(m.bits'left) & " downto " & integer'image(m.bits'right) & " body'range " & integer'image(m.body_t'left);
  end procedure;
begin
  process
    variable m : msg_t(body_t(1 to 5), bits(3 downto 0));
  begin
    mb.post((1, "hello", "1010"));
    mb.post((id => 2, body_t => "a", bits => "1"));
    m := (3, "xyzzy", "0110");
    mb.post(m);
    mb.post((4, "four!", x"F0"));
    report "ids " & mb.ids & " head len " & integer'image(mb.peek_len);
    mb.drop(2);
    mb.drop(9);
    report "ids " & mb.ids;
    show(mb.take);
    m := mb.take;
    show(m);
    show(mb.take);
    report "ids " & mb.ids;
    wait;
  end process;
end architecture;
