-- A mailbox of messages kept as a linked list of records holding access values (an
-- incomplete type declared in the package, an access to an access used as a cursor), a
-- protected mailbox whose methods take and return strings only, and a procedure
-- deallocating a message with its strings.
package mb2_msg_pkg is
  type string_ptr is access string;
  type msg_t;
  type msg_ptr is access msg_t;
  type msg_t is record
    id     : natural;
    sender : string_ptr;
    data   : string_ptr;
    next_msg : msg_ptr;
  end record;
  type msg_ptr_ptr is access msg_ptr;
  type mailbox_pt is protected
    procedure post (sender, data : string);
    impure function peek_sender return string;
    impure function take return string;
    impure function size return natural;
  end protected;
  procedure delete (m : inout msg_ptr);
end;
package body mb2_msg_pkg is
  procedure delete (m : inout msg_ptr) is
  begin
    if m /= null then
      deallocate(m.sender);
      deallocate(m.all.data);
      deallocate(m);
    end if;
  end;
  type mailbox_pt is protected body
    variable head : msg_ptr := null;
    variable count : natural := 0;
    variable next_id : natural := 1;
    procedure post (sender, data : string) is
      variable m : msg_ptr := new msg_t'(id => next_id, sender => new string'(sender),
                                         data => new string'(data), next_msg => null);
      variable at : msg_ptr_ptr := new msg_ptr'(head);
    begin
      next_id := next_id + 1;
      if head = null then
        head := m;
      else
        while at.all.next_msg /= null loop
          at.all := at.all.next_msg;
        end loop;
        at.all.next_msg := m;
      end if;
      deallocate(at);
      count := count + 1;
    end;
    impure function peek_sender return string is
    begin
      if head = null then return ""; end if;
      return head.sender.all;
    end;
    impure function take return string is
      variable m : msg_ptr := head;
    begin
      if m = null then return ""; end if;
      head := m.next_msg;
      count := count - 1;
      return m.data.all;
    end;
    impure function size return natural is begin return count; end;
  end protected body;
end;
use work.mb2_msg_pkg.all;
entity tb2_mailbox is end;
architecture tb of tb2_mailbox is
  shared variable mb : mailbox_pt;
begin
  process
    variable m : msg_ptr := new msg_t'(7, new string'("tb"), new string'("local"), null);
  begin
    mb.post("a", "hello");
    mb.post("b", "world");
    report mb.peek_sender & ": " & mb.take & " left " & integer'image(mb.size);
    report m.sender.all & ": " & m.data.all & " #" & integer'image(m.id);
    assert m.data'length = 5 and m.data(1) = 'l';
    delete(m);
    assert m = null;
    wait;
  end process;
end;
