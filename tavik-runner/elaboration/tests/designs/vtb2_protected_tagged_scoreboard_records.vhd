-- A scoreboard kept as a linked list inside a protected body: out-of-order
-- matching by tag, impure methods returning records, strings and lines,
-- deallocation of matched entries and a final summary.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package sb_pkg is
  type item_t is record
    tag : natural;
    data : std_logic_vector(7 downto 0);
    stamp : time;
  end record;

  type scoreboard_t is protected
    procedure expect(item : item_t);
    impure function check(tag : natural; data : std_logic_vector) return boolean;
    impure function pending return natural;
    impure function oldest return item_t;
    impure function summary return string;
    impure function pending_tags return string;
    procedure flush;
  end protected;
end package;

package body sb_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count, matched, mismatched, unknown : natural := 0;

    procedure expect(item : item_t) is
      variable n : node_ptr := new node_t'(item, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function check(tag : natural; data : std_logic_vector) return boolean is
      variable prev, cur : node_ptr;
      variable ok : boolean;
    begin
      prev := null;
      cur := head;
      while cur /= null loop
        if cur.item.tag = tag then
          ok := cur.item.data = data;
          if ok then matched := matched + 1; else mismatched := mismatched + 1; end if;
          if prev = null then head := cur.next_node; else prev.next_node := cur.next_node; end if;
          if tail = cur then tail := prev; end if;
          deallocate(cur);
          count := count - 1;
          return ok;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
      unknown := unknown + 1;
      return false;
    end function;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function oldest return item_t is
    begin
      assert head /= null report "oldest on empty scoreboard" severity failure;
      return head.item;
    end function;

    impure function summary return string is
    begin
      return "matched=" & integer'image(matched) & " mismatched=" & integer'image(mismatched) &
        " unknown=" & integer'image(unknown) & " pending=" & integer'image(count);
    end function;

    impure function pending_tags return string is
      variable l : line;
      variable cur : node_ptr := head;
    begin
      write(l, string'("["));
      while cur /= null loop
        write(l, cur.item.tag);
        if cur.next_node /= null then write(l, ','); end if;
        cur := cur.next_node;
      end loop;
      write(l, string'("]"));
      return l.all;
    end function;

    procedure flush is
      variable cur : node_ptr;
    begin
      while head /= null loop
        cur := head;
        head := head.next_node;
        deallocate(cur);
      end loop;
      tail := null;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable sb : scoreboard_t;
  signal tag : natural;
  signal data : std_logic_vector(7 downto 0);
  signal valid : std_logic := '0';
  signal done : boolean := false;
begin
  producer : process
  begin
    for i in 0 to 7 loop
      sb.expect((tag => i, data => std_logic_vector(to_unsigned(i * 29, 8)), stamp => now));
      wait for 2 ns;
    end loop;
    report "expected queue " & sb.pending_tags & " oldest tag " & integer'image(sb.oldest.tag) &
      " stamped " & time'image(sb.oldest.stamp);
    wait;
  end process;

  -- returns responses out of order, one of them corrupted and one unknown
  responder : process
    type order_t is array (natural range <>) of natural;
    constant order : order_t := (3, 0, 1, 7, 2, 11, 5, 4);
  begin
    wait for 20 ns;
    for i in order'range loop
      tag <= order(i);
      if order(i) = 5 then
        data <= x"FF";
      else
        data <= std_logic_vector(to_unsigned((order(i) * 29) mod 256, 8));
      end if;
      valid <= '1';
      wait for 1 ns;
      valid <= '0';
      wait for 1 ns;
    end loop;
    done <= true;
    wait;
  end process;

  checker : process
    variable ok : boolean;
  begin
    wait until rising_edge(valid) or done;
    if done then
      report "left over " & sb.pending_tags;
      report sb.summary;
      sb.flush;
      report "after flush " & sb.summary;
      wait;
    end if;
    ok := sb.check(tag, data);
    report "tag " & integer'image(tag) & " data " & to_hstring(data) & " ok=" & boolean'image(ok);
  end process;
end architecture;
