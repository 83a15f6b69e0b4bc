context bench_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
end context;

use std.textio.all;
package queue_pkg is
  generic (type element_t; DEPTH : positive := 4; function image(x : element_t) return string);
  type store_t is array (0 to DEPTH - 1) of element_t;
  type queue_t is protected
    procedure push(x : element_t);
    impure function pop return element_t;
    impure function size return natural;
    impure function dump return string;
  end protected;
end package;

package body queue_pkg is
  type queue_t is protected body
    variable store : store_t;
    variable head, count : natural := 0;
    procedure push(x : element_t) is
    begin
      assert count < DEPTH report "queue overflow" severity failure;
      store((head + count) mod DEPTH) := x;
      count := count + 1;
    end procedure;
    impure function pop return element_t is
      variable r : element_t;
    begin
      assert count > 0 report "queue underflow" severity failure;
      r := store(head);
      head := (head + 1) mod DEPTH;
      count := count - 1;
      return r;
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
    impure function dump return string is
      variable l : line;
    begin
      write(l, string'("["));
      for i in 0 to count - 1 loop
        if i > 0 then
          write(l, string'(","));
        end if;
        write(l, image(store((head + i) mod DEPTH)));
      end loop;
      write(l, string'("]"));
      return l.all;
    end function;
  end protected body;
end package body;

context work.bench_ctx;

package bench_types is
  type txn_t is record
    addr : natural;
    data : std_logic_vector(7 downto 0);
  end record;
  function txn_image(t : txn_t) return string;
  function int_image(i : integer) return string;
end package;

package body bench_types is
  function int_image(i : integer) return string is
  begin
    return integer'image(i);
  end function;

  function txn_image(t : txn_t) return string is
  begin
    return integer'image(t.addr) & ":" & to_hstring(t.data);
  end function;
end package body;

context work.bench_ctx;
use work.bench_types.all;

entity tb is
end entity;

architecture sim of tb is
  package int_queue is new work.queue_pkg generic map (element_t => integer, DEPTH => 3, image => int_image);
  package txn_queue is new work.queue_pkg generic map (element_t => txn_t, DEPTH => 8, image => txn_image);
  shared variable expected : txn_queue.queue_t;
  signal clk  : std_logic := '0';
  signal addr : natural := 0;
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal valid : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
  begin
    for i in 1 to 5 loop
      wait until rising_edge(clk);
      addr <= i * 4;
      data <= std_logic_vector(to_unsigned(i * 17, 8));
      valid <= '1';
      expected.push((i * 4, std_logic_vector(to_unsigned(i * 17, 8))));
    end loop;
    wait until rising_edge(clk);
    valid <= '0';
    wait;
  end process;

  monitor : process
    variable got, want : txn_t;
    variable l : line;
    variable seen : natural := 0;
  begin
    wait until falling_edge(clk);
    if valid = '1' then
      got := (addr, data);
      want := expected.pop;
      write(l, string'("seen ") & txn_image(got) & " want " & txn_image(want) & " left " & expected.dump);
      writeline(output, l);
      assert got = want report "mismatch" severity error;
      seen := seen + 1;
      if seen = 5 then
        done <= true;
        wait;
      end if;
    end if;
  end process;

  ints : process
    variable q : int_queue.queue_t;
    variable l : line;
  begin
    q.push(7);
    q.push(-3);
    q.push(42);
    write(l, "ints " & q.dump & " size " & integer'image(q.size));
    writeline(output, l);
    write(l, "popped " & integer'image(q.pop) & " then " & q.dump);
    writeline(output, l);
    q.push(9);
    write(l, "wrapped " & q.dump);
    writeline(output, l);
    wait;
  end process;
end architecture;
