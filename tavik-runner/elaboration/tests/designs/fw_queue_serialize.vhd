-- Message queue of strings: typed push/pop encode integers, vectors, booleans and times as
-- tagged text items; pop checks the tag and decodes; peek, length and a type-mismatch alert.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package msgq_pkg is
  type msgq_t is protected
    procedure push(s : string);
    impure function pop return string;
    impure function peek return string;
    impure function length return natural;
    impure function is_empty return boolean;
    procedure push_int(v : integer);
    procedure push_slv(v : std_logic_vector);
    procedure push_bool(v : boolean);
    procedure push_time(v : time);
    impure function pop_int return integer;
    impure function pop_slv return std_logic_vector;
    impure function pop_bool return boolean;
    impure function pop_time return time;
    impure function mismatches return natural;
  end protected;
end package;

package body msgq_pkg is
  type item_t;
  type item_ptr is access item_t;
  type item_t is record
    data : line;
    next_item : item_ptr;
  end record;

  type msgq_t is protected body
    variable head, tail : item_ptr := null;
    variable n : natural := 0;
    variable bad : natural := 0;

    procedure push(s : string) is
      variable it : item_ptr := new item_t'(data => new string'(s), next_item => null);
    begin
      if tail = null then
        head := it;
      else
        tail.next_item := it;
      end if;
      tail := it;
      n := n + 1;
    end procedure;

    impure function pop return string is
      variable it : item_ptr := head;
      variable text : line;
    begin
      assert it /= null report "pop from an empty queue" severity failure;
      head := it.next_item;
      if head = null then
        tail := null;
      end if;
      n := n - 1;
      text := it.data;
      deallocate(it);
      return text.all;
    end function;

    impure function peek return string is
    begin
      if head = null then
        return "";
      end if;
      return head.data.all;
    end function;

    impure function length return natural is
    begin
      return n;
    end function;

    impure function is_empty return boolean is
    begin
      return n = 0;
    end function;

    impure function pop_tagged(tag : character) return string is
      constant s : string := pop;
    begin
      if s(s'left) /= tag then
        bad := bad + 1;
        report "queue item '" & s & "' is not of kind " & tag severity error;
      end if;
      return s(s'left + 1 to s'right);
    end function;

    procedure push_int(v : integer) is
    begin
      push('i' & integer'image(v));
    end procedure;

    procedure push_slv(v : std_logic_vector) is
    begin
      push('v' & to_string(v));
    end procedure;

    procedure push_bool(v : boolean) is
    begin
      push('b' & boolean'image(v));
    end procedure;

    procedure push_time(v : time) is
    begin
      push('t' & time'image(v));
    end procedure;

    impure function pop_int return integer is
      constant before : natural := bad;
      constant text : string := pop_tagged('i');
    begin
      if bad /= before then
        return 0;
      end if;
      return integer'value(text);
    end function;

    impure function pop_slv return std_logic_vector is
      constant s : string := pop_tagged('v');
      variable r : std_logic_vector(s'length - 1 downto 0);
      variable good : boolean;
      variable l : line := new string'(s);
    begin
      read(l, r, good);
      assert good report "bad vector text " & s severity error;
      deallocate(l);
      return r;
    end function;

    impure function pop_bool return boolean is
    begin
      return boolean'value(pop_tagged('b'));
    end function;

    impure function pop_time return time is
    begin
      return time'value(pop_tagged('t'));
    end function;

    impure function mismatches return natural is
    begin
      return bad;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.msgq_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable q : msgq_t;
  signal done : boolean := false;
begin
  producer : process
  begin
    for i in 1 to 3 loop
      q.push_int(i * (-17));
      q.push_slv(std_logic_vector'("10ZX") & std_logic_vector'(1 to i => '1'));
      q.push_bool(i mod 2 = 0);
      q.push_time(i * 1.5 ns);
      wait for 3 ns;
    end loop;
    q.push("free text");
    q.push_int(5);
    done <= true;
    wait;
  end process;

  consumer : process
    variable l : line;
  begin
    wait until done;
    write(l, "queued " & integer'image(q.length) & ", head " & q.peek);
    writeline(output, l);
    while q.length > 2 loop
      write(l, integer'image(q.pop_int));
      write(l, ' ' & to_string(q.pop_slv));
      write(l, ' ' & boolean'image(q.pop_bool));
      write(l, ' ' & time'image(q.pop_time));
      writeline(output, l);
    end loop;
    write(l, "mismatched pop gives " & integer'image(q.pop_int));
    writeline(output, l);
    write(l, q.pop & ", empty " & boolean'image(q.is_empty) & ", mismatches " & integer'image(q.mismatches));
    writeline(output, l);
    wait;
  end process;
end architecture;
