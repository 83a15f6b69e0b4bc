-- A scoreboard as a protected type holding a linked list of expected transactions (records reached through
-- access values), matched out of order by tag, unlinked and deallocated on a match, with the fields of
-- pending and unexpected items reported through 'image; a monitor feeds it from a signal interface.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type kind_t is (rd, wr, idle);
  type item_t is record
    tag : natural;
    kind : kind_t;
    data : std_logic_vector(15 downto 0);
    stamp : time;
  end record;

  type scoreboard_t is protected
    procedure expect(it : item_t);
    procedure check(it : item_t);
    impure function pending return natural;
    impure function matched return natural;
    impure function mismatched return natural;
    procedure report_pending;
    procedure clear;
  end protected;

  function image(it : item_t) return string;
end package;

package body sb_pkg is
  function image(it : item_t) return string is
  begin
    return "#" & natural'image(it.tag) & " " & kind_t'image(it.kind) & " x" & to_hstring(it.data)
      & " @" & time'image(it.stamp);
  end function;

  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    variable head : node_ptr := null;
    variable count, hits, misses : natural := 0;

    procedure expect(it : item_t) is
      variable n, cur : node_ptr;
    begin
      n := new node_t'(item => it, next_node => null);
      if head = null then
        head := n;
      else
        -- append at the tail so that reports keep their order
        cur := head;
        while cur.next_node /= null loop
          cur := cur.next_node;
        end loop;
        cur.next_node := n;
      end if;
      count := count + 1;
    end procedure;

    procedure check(it : item_t) is
      variable cur, prev : node_ptr;
    begin
      cur := head;
      prev := null;
      while cur /= null loop
        if cur.item.tag = it.tag then
          if cur.item.kind = it.kind and cur.item.data = it.data then
            hits := hits + 1;
          else
            misses := misses + 1;
            report "mismatch: expected " & image(cur.item) & ", got " & image(it) severity error;
          end if;
          if prev = null then
            head := cur.next_node;
          else
            prev.next_node := cur.next_node;
          end if;
          deallocate(cur);
          count := count - 1;
          return;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
      misses := misses + 1;
      report "unexpected " & image(it) severity error;
    end procedure;

    impure function pending return natural is begin return count; end function;
    impure function matched return natural is begin return hits; end function;
    impure function mismatched return natural is begin return misses; end function;

    procedure report_pending is
      variable cur : node_ptr := head;
    begin
      while cur /= null loop
        report "pending " & image(cur.item);
        cur := cur.next_node;
      end loop;
    end procedure;

    procedure clear is
      variable nxt : node_ptr;
    begin
      while head /= null loop
        nxt := head.next_node;
        deallocate(head);
        head := nxt;
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb : scoreboard_t;
  signal clk : std_logic := '0';
  signal valid : std_logic := '0';
  signal tag : natural range 0 to 15 := 0;
  signal kind : kind_t := idle;
  signal data : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  -- the expected items are announced in tag order; the responses come back in another order
  stimulus : process
    constant order : integer_vector := (2, 0, 1, 5, 3, 4, 7);
    variable it : item_t;
  begin
    for t in 0 to 6 loop
      it := (tag => t, kind => kind_t'val(t mod 2), data => std_logic_vector(to_unsigned(t * 4097, 16)),
             stamp => 0 ns);
      sb.expect(it);
    end loop;
    report "expected " & integer'image(sb.pending);
    for i in order'range loop
      wait until falling_edge(clk);
      valid <= '1';
      tag <= order(i) mod 16;
      kind <= kind_t'val(order(i) mod 2);
      if order(i) = 3 then
        data <= x"dead";
      else
        data <= std_logic_vector(to_unsigned(order(i) * 4097, 16));
      end if;
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    wait until falling_edge(clk);
    done <= true;
    wait;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      sb.check((tag => tag, kind => kind, data => data, stamp => now));
    end if;
  end process;

  final : process
  begin
    wait until done;
    report "matched " & integer'image(sb.matched) & ", mismatched " & integer'image(sb.mismatched)
      & ", pending " & integer'image(sb.pending);
    sb.report_pending;
    sb.clear;
    report "after clear " & integer'image(sb.pending);
    wait;
  end process;
end architecture;
