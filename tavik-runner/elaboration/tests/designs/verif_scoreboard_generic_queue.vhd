library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package queue_gpkg is
  generic (type item_t; function to_str(x : item_t) return string);
  type queue_t is protected
    procedure push(x : item_t);
    impure function pop return item_t;
    impure function size return natural;
    impure function peek_str return string;
  end protected;
end package;

package body queue_gpkg is
  type queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      val : item_t;
      nxt : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable n : natural := 0;
    procedure push(x : item_t) is
      variable p : node_ptr := new node_t'(val => x, nxt => null);
    begin
      if tail = null then head := p; else tail.nxt := p; end if;
      tail := p;
      n := n + 1;
    end procedure;
    impure function pop return item_t is
      variable p : node_ptr := head;
      variable v : item_t;
    begin
      assert p /= null report "pop from empty queue" severity failure;
      v := p.val;
      head := p.nxt;
      if head = null then tail := null; end if;
      deallocate(p);
      n := n - 1;
      return v;
    end function;
    impure function size return natural is begin return n; end function;
    impure function peek_str return string is
    begin
      if head = null then return "<empty>"; end if;
      return to_str(head.val);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package txn_pkg is
  type txn_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    wr   : boolean;
  end record;
  function txn_str(t : txn_t) return string;
end package;
package body txn_pkg is
  function txn_str(t : txn_t) return string is
  begin
    return "{a=" & to_hstring(t.addr) & " d=" & to_hstring(t.data) & " " & boolean'image(t.wr) & "}";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;
package txn_queue_pkg is new work.queue_gpkg generic map (item_t => txn_t, to_str => txn_str);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;
use work.txn_queue_pkg.all;

entity tb is end entity;
architecture sim of tb is
  shared variable expected : queue_t;
  signal clk : std_logic := '0';
  signal valid : std_logic := '0';
  signal bus_addr : unsigned(7 downto 0) := (others => '0');
  signal bus_data : std_logic_vector(15 downto 0) := (others => '0');
  signal bus_wr : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
    variable t : txn_t;
  begin
    for i in 0 to 9 loop
      t := (addr => to_unsigned(i * 17, 8), data => std_logic_vector(to_unsigned(i * 4099, 16)), wr => i mod 3 /= 0);
      expected.push(t);
      wait until rising_edge(clk);
      valid <= '1';
      bus_addr <= t.addr;
      bus_data <= t.data;
      bus_wr <= '1' when t.wr else '0';
    end loop;
    wait until rising_edge(clk);
    valid <= '0';
    wait;
  end process;

  monitor : process
    variable got, exp : txn_t;
    variable matches, mismatches : natural := 0;
  begin
    wait until rising_edge(clk);
    if valid = '1' then
      got := (addr => bus_addr, data => bus_data, wr => bus_wr = '1');
      if got.addr = 51 then got.data(0) := not got.data(0); end if;
      exp := expected.pop;
      if got = exp then
        matches := matches + 1;
      else
        mismatches := mismatches + 1;
        report "mismatch got " & txn_str(got) & " expected " & txn_str(exp) severity error;
      end if;
      if matches + mismatches = 10 then
        report "scoreboard: " & integer'image(matches) & " match, " & integer'image(mismatches) &
               " mismatch, left " & integer'image(expected.size) & " next " & expected.peek_str;
        done <= true;
        wait;
      end if;
    end if;
  end process;
end architecture;
