-- Signal assignment targets whose index or slice bound reads the target signal itself: a queue record
-- that stores at its own count, through a signal parameter and in a process, an array of records indexed
-- by one of its elements, a slice bounded by a field, a two-dimensional element indexed by fields.
library ieee;
use ieee.std_logic_1164.all;

package queues is
  constant DEPTH : positive := 4;
  type items_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);
  type queue_t is record
    items : items_t;
    count : natural range 0 to DEPTH;
  end record;
  procedure put(signal q : inout queue_t; x : std_logic_vector(7 downto 0));
end package;

package body queues is
  procedure put(signal q : inout queue_t; x : std_logic_vector(7 downto 0)) is
  begin
    if q.count < DEPTH then
      q.items(q.count) <= x;
      q.count <= q.count + 1;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.queues.all;

entity tb is
end entity;

architecture test of tb is
  type entry_t is record
    idx : natural range 0 to 3;
    val : integer;
  end record;
  type table_t is array (0 to 3) of entry_t;
  type shift_t is record
    bits : std_logic_vector(7 downto 0);
    n : natural range 0 to 7;
  end record;
  type grid_t is array (0 to 2, 0 to 2) of integer;
  type cursor_grid_t is record
    g : grid_t;
    r, c : natural range 0 to 2;
  end record;
  signal q, own : queue_t;
  signal t : table_t := (others => (idx => 0, val => 0));
  signal sh : shift_t := (bits => (others => '0'), n => 3);
  signal gr : cursor_grid_t := (g => (others => (others => 0)), r => 1, c => 2);

  procedure bump(signal x : inout table_t) is
  begin
    x(x(0).idx).val <= x(x(0).idx).val + 10;
  end procedure;
begin
  process
  begin
    for i in 1 to 5 loop
      put(q, x"A0" or std_logic_vector(to_unsigned(i, 8)));
      own.items(own.count) <= x"0" & std_logic_vector(to_unsigned(i, 4));
      if own.count < DEPTH - 1 then
        own.count <= own.count + 1;
      end if;
      wait for 1 ns;
    end loop;
    t(0).idx <= 2;
    wait for 1 ns;
    t(t(0).idx).val <= 5;
    sh.bits(sh.n downto 0) <= (others => '1');
    gr.g(gr.r, gr.c) <= 9;
    wait for 1 ns;
    bump(t);
    sh.bits(sh.n + 4 downto sh.n + 3) <= "10";
    wait for 1 ns;
    t(t(0).idx).idx <= t(t(0).idx).val mod 4;
    wait for 1 ns;
    report "queue " & to_hstring(q.items(0)) & " " & to_hstring(q.items(3)) & " count " & integer'image(q.count);
    report "own " & to_hstring(own.items(0)) & " " & to_hstring(own.items(3)) & " count " & integer'image(own.count);
    report "t(2) " & integer'image(t(2).val) & " " & integer'image(t(2).idx) & ", bits " & to_string(sh.bits)
           & ", g(1, 2) " & integer'image(gr.g(1, 2));
    wait;
  end process;
end architecture;
