-- A scoreboard of expected transactions kept in a protected queue of records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type txn is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    tag  : natural;
  end record;

  type scoreboard is protected
    procedure push (t : txn);
    procedure check (t : txn);
    impure function pending return natural;
    impure function errors return natural;
    impure function matched return natural;
  end protected scoreboard;
end package sb_pkg;

package body sb_pkg is
  type scoreboard is protected body
    type node;
    type node_ptr is access node;
    type node is record
      item : txn;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable count, bad, good : natural := 0;

    procedure push (t : txn) is
      variable n : node_ptr := new node'(t, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure check (t : txn) is
      variable first : node_ptr;
    begin
      if head = null then
        report "unexpected transaction tag " & integer'image(t.tag) severity error;
        bad := bad + 1;
        return;
      end if;
      first := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
      if first.item /= t then
        report "mismatch: expected addr " & to_hstring(first.item.addr) & " data " & to_hstring(first.item.data)
          & ", got addr " & to_hstring(t.addr) & " data " & to_hstring(t.data) severity error;
        bad := bad + 1;
      else
        good := good + 1;
      end if;
      deallocate(first);
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;
    impure function errors return natural is
    begin
      return bad;
    end function;
    impure function matched return natural is
    begin
      return good;
    end function;
  end protected body scoreboard;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable sb : scoreboard;
  signal clk : std_logic := '0';
  signal valid : std_logic := '0';
  signal bus_addr : unsigned(7 downto 0) := (others => '0');
  signal bus_data : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
  begin
    for i in 0 to 5 loop
      sb.push((addr => to_unsigned(16 * i, 8), data => std_logic_vector(to_unsigned(i * 257, 16)), tag => i));
    end loop;
    for i in 0 to 5 loop
      wait until rising_edge(clk);
      valid <= '1';
      bus_addr <= to_unsigned(16 * i, 8);
      -- the fourth beat carries a corrupted word
      if i = 3 then
        bus_data <= x"DEAD";
      else
        bus_data <= std_logic_vector(to_unsigned(i * 257, 16));
      end if;
    end loop;
    wait until rising_edge(clk);
    valid <= '0';
    wait;
  end process;

  monitor : process (clk)
    variable tag : natural := 0;
  begin
    if rising_edge(clk) and valid = '1' then
      sb.check((addr => bus_addr, data => bus_data, tag => tag));
      tag := tag + 1;
    end if;
  end process;

  finish : process
  begin
    wait for 100 ns;
    report "matched " & integer'image(sb.matched) & ", errors " & integer'image(sb.errors) & ", pending "
      & integer'image(sb.pending);
    done <= true;
    wait;
  end process;
end architecture sim;
