-- A scoreboard with a linked-list queue per stream: expected items pushed by the driver, actual
-- items checked by the monitor, either in order or by matching a tag out of order, with
-- deallocation of matched items and a final drain check.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type item_t is record
    tag  : natural;
    data : std_logic_vector(7 downto 0);
  end record;
  type scoreboard_t is protected
    procedure push(item : item_t);
    procedure check_in_order(item : item_t);
    procedure check_by_tag(item : item_t);
    impure function pending return natural;
    impure function errors return natural;
    impure function matched return natural;
  end protected scoreboard_t;
end package sb_pkg;

package body sb_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count, err_count, match_count : natural := 0;

    function image(i : item_t) return string is
    begin
      return "{tag " & integer'image(i.tag) & ", data " & to_hstring(i.data) & "}";
    end function;

    procedure push(item : item_t) is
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

    procedure check_in_order(item : item_t) is
      variable n : node_ptr := head;
    begin
      if n = null then
        err_count := err_count + 1;
        report "unexpected " & image(item) & ": queue empty" severity error;
        return;
      end if;
      if n.item /= item then
        err_count := err_count + 1;
        report "got " & image(item) & ", expected " & image(n.item) severity error;
      else
        match_count := match_count + 1;
      end if;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
    end procedure;

    procedure check_by_tag(item : item_t) is
      variable n, prev : node_ptr;
    begin
      n := head;
      prev := null;
      while n /= null and n.item.tag /= item.tag loop
        prev := n;
        n := n.next_node;
      end loop;
      if n = null then
        err_count := err_count + 1;
        report "no expected item with tag " & integer'image(item.tag) severity error;
        return;
      end if;
      if n.item.data /= item.data then
        err_count := err_count + 1;
        report "tag " & integer'image(item.tag) & ": data " & to_hstring(item.data) & " /= "
          & to_hstring(n.item.data) severity error;
      else
        match_count := match_count + 1;
      end if;
      if prev = null then
        head := n.next_node;
      else
        prev.next_node := n.next_node;
      end if;
      if tail = n then
        tail := prev;
      end if;
      deallocate(n);
      count := count - 1;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;
    impure function errors return natural is
    begin
      return err_count;
    end function;
    impure function matched return natural is
    begin
      return match_count;
    end function;
  end protected body scoreboard_t;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable in_order  : scoreboard_t;
  shared variable any_order : scoreboard_t;
  signal clk   : bit := '0';
  signal valid : bit := '0';
  signal tag   : natural := 0;
  signal data  : std_logic_vector(7 downto 0);
  signal done  : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
  begin
    for i in 0 to 7 loop
      in_order.push((i, std_logic_vector(to_unsigned(i * 11, 8))));
      any_order.push((i, std_logic_vector(to_unsigned(i * 11, 8))));
    end loop;
    -- The DUT model returns pairs swapped: 1 0 3 2 ...; item 6 is corrupted and item 7 is lost.
    for i in 0 to 6 loop
      wait until clk = '1';
      valid <= '1';
      tag <= i + 1 - 2 * (i mod 2);
      if i + 1 - 2 * (i mod 2) = 6 then
        data <= x"FF";
      else
        data <= std_logic_vector(to_unsigned((i + 1 - 2 * (i mod 2)) * 11, 8));
      end if;
    end loop;
    wait until clk = '1';
    valid <= '0';
    wait until clk = '1';
    done <= true;
    wait;
  end process;

  monitor : process (clk)
  begin
    if clk'event and clk = '1' and valid = '1' then
      in_order.check_in_order((tag, data));
      any_order.check_by_tag((tag, data));
    end if;
  end process;

  final : process
  begin
    wait until done;
    report "in order: matched " & integer'image(in_order.matched) & ", errors "
      & integer'image(in_order.errors) & ", pending " & integer'image(in_order.pending);
    report "by tag: matched " & integer'image(any_order.matched) & ", errors "
      & integer'image(any_order.errors) & ", pending " & integer'image(any_order.pending);
    wait;
  end process;
end architecture sim;
