-- A bounded queue and an insertion sort written once as generic packages, instantiated for integers
-- and for a transaction record, used by a test bench that collects bus transactions and sorts them.
package queue_generic is
  generic (
    type element_t;
    DEPTH : positive;
    function image(e : element_t) return string
  );
  type store_t is array (0 to DEPTH - 1) of element_t;
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function count return natural;
    impure function is_full return boolean;
    impure function dump return string;
  end protected queue_t;
end package queue_generic;

package body queue_generic is
  type queue_t is protected body
    variable store : store_t;
    variable head, tail : natural := 0;
    variable used : natural := 0;

    procedure push(e : element_t) is
    begin
      assert used < DEPTH report "queue overflow" severity failure;
      store(tail) := e;
      tail := (tail + 1) mod DEPTH;
      used := used + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      assert used > 0 report "queue underflow" severity failure;
      e := store(head);
      head := (head + 1) mod DEPTH;
      used := used - 1;
      return e;
    end function;

    impure function count return natural is
    begin
      return used;
    end function;

    impure function is_full return boolean is
    begin
      return used = DEPTH;
    end function;

    impure function dump return string is
      impure function from(k : natural) return string is
      begin
        if k = used then
          return "";
        elsif k = 0 then
          return image(store((head + k) mod DEPTH)) & from(k + 1);
        else
          return "," & image(store((head + k) mod DEPTH)) & from(k + 1);
        end if;
      end function;
    begin
      return "[" & from(0) & "]";
    end function;
  end protected body queue_t;
end package body queue_generic;

package sort_generic is
  generic (
    type element_t;
    function before(a, b : element_t) return boolean
  );
  type array_t is array (natural range <>) of element_t;
  procedure sort(variable a : inout array_t);
  function is_sorted(a : array_t) return boolean;
end package sort_generic;

package body sort_generic is
  procedure sort(variable a : inout array_t) is
    variable key : element_t;
    variable j : integer;
  begin
    for i in a'low + 1 to a'high loop
      key := a(i);
      j := i - 1;
      while j >= a'low and before(key, a(j)) loop
        a(j + 1) := a(j);
        j := j - 1;
      end loop;
      a(j + 1) := key;
    end loop;
  end procedure;

  function is_sorted(a : array_t) return boolean is
  begin
    for i in a'low to a'high - 1 loop
      if before(a(i + 1), a(i)) then
        return false;
      end if;
    end loop;
    return true;
  end function;
end package body sort_generic;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package txn_pkg is
  type kind_t is (RD, WR, IDLE);
  type txn_t is record
    kind : kind_t;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    stamp : time;
  end record;
  function image(t : txn_t) return string;
  function by_addr(a, b : txn_t) return boolean;
  function int_image(i : integer) return string;
end package txn_pkg;

package body txn_pkg is
  function image(t : txn_t) return string is
  begin
    return kind_t'image(t.kind) & "@" & to_hstring(t.addr) & "=" & to_hstring(t.data);
  end function;

  function by_addr(a, b : txn_t) return boolean is
  begin
    -- stable on equal addresses: only a strictly lower address moves forward
    return a.addr < b.addr;
  end function;

  function int_image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body txn_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

package int_queue is new work.queue_generic generic map (element_t => integer, DEPTH => 4, image => int_image);
library ieee;
use work.txn_pkg.all;
package txn_queue is new work.queue_generic generic map (element_t => txn_t, DEPTH => 8, image => image);

use work.txn_pkg.all;
package txn_sort is new work.sort_generic generic map (element_t => txn_t, before => by_addr);

package int_sort is
  function descending(a, b : integer) return boolean;
end package int_sort;
package body int_sort is
  function descending(a, b : integer) return boolean is
  begin
    return a > b;
  end function;
end package body int_sort;

use work.int_sort.all;
package int_sort_down is new work.sort_generic generic map (element_t => integer, before => descending);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  shared variable ints : work.int_queue.queue_t;
  shared variable txns : work.txn_queue.queue_t;
  signal clk : std_logic := '0';
  signal bus_kind : kind_t := IDLE;
  signal bus_addr : unsigned(7 downto 0) := (others => '0');
  signal bus_data : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
    type stim_t is array (natural range <>) of natural;
    constant ADDRS : stim_t := (16#40#, 16#10#, 16#30#, 16#10#, 16#FF#, 16#00#, 16#30#);
  begin
    for i in ADDRS'range loop
      wait until rising_edge(clk);
      bus_kind <= WR when i mod 3 /= 2 else RD;
      bus_addr <= to_unsigned(ADDRS(i), 8);
      bus_data <= std_logic_vector(to_unsigned(i * 16#111#, 16));
    end loop;
    wait until rising_edge(clk);
    bus_kind <= IDLE;
    wait;
  end process driver;

  monitor : process (clk)
  begin
    if rising_edge(clk) and bus_kind /= IDLE then
      txns.push((bus_kind, bus_addr, bus_data, now));
    end if;
  end process monitor;

  checker : process
    variable got : work.txn_sort.array_t(0 to 6);
    variable v : work.int_sort_down.array_t(1 to 6) := (3, -7, 12, 0, 12, 5);
    variable n : natural;
  begin
    -- integers: fill, dump, drain in order
    for i in 1 to 4 loop
      ints.push(i * i - 5);
    end loop;
    report "int queue full=" & boolean'image(ints.is_full) & " " & ints.dump;
    report "popped " & integer'image(ints.pop) & " then " & integer'image(ints.pop);
    ints.push(100);
    report "int queue count=" & integer'image(ints.count) & " " & ints.dump;

    work.int_sort_down.sort(v);
    report "descending: " & to_string(v(1)) & " " & to_string(v(2)) & " " & to_string(v(3)) & " "
      & to_string(v(4)) & " " & to_string(v(5)) & " " & to_string(v(6));
    assert work.int_sort_down.is_sorted(v) report "int sort failed" severity error;

    wait until bus_kind /= IDLE;
    wait until bus_kind = IDLE and rising_edge(clk);
    wait for 1 ns;
    report "collected " & integer'image(txns.count) & ": " & txns.dump;
    n := 0;
    while txns.count > 0 loop
      got(n) := txns.pop;
      n := n + 1;
    end loop;
    work.txn_sort.sort(got);
    for i in got'range loop
      report "sorted " & integer'image(i) & ": " & image(got(i)) & " at " & time'image(got(i).stamp);
    end loop;
    assert work.txn_sort.is_sorted(got) report "txn sort failed" severity error;
    -- equal addresses keep arrival order
    assert got(1).stamp < got(2).stamp and got(3).stamp < got(4).stamp
      report "sort not stable" severity error;
    done <= true;
    wait;
  end process checker;
end architecture bench;
