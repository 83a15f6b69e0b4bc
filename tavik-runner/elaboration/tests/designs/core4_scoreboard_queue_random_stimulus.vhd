-- A verification bench in the usual layered style: a random stimulus generator (math_real.uniform
-- with fixed seeds) drives transactions into a two-stage pipelined DUT (saturating add and a parity
-- tag); a scoreboard in a protected type keeps expected results in an access-typed linked list (FIFO)
-- and a monitor pops and compares them. A second, out-of-order check removes items by key.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package scoreboard_pkg is
  type item_t is record
    id : natural;
    value : unsigned(7 downto 0);
    parity : std_logic;
  end record;

  type scoreboard_t is protected
    procedure push(item : item_t);
    impure function pop return item_t;
    impure function remove(id : natural) return boolean;
    impure function is_empty return boolean;
    impure function depth return natural;
    impure function max_depth return natural;
    procedure clear;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count, high_water : natural := 0;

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
      if count > high_water then high_water := count; end if;
    end procedure;

    impure function pop return item_t is
      variable n : node_ptr := head;
      variable item : item_t;
    begin
      assert n /= null report "pop from an empty scoreboard" severity failure;
      item := n.item;
      head := n.next_node;
      if head = null then tail := null; end if;
      deallocate(n);
      count := count - 1;
      return item;
    end function;

    impure function remove(id : natural) return boolean is
      variable prev, cur : node_ptr;
    begin
      prev := null;
      cur := head;
      while cur /= null loop
        if cur.item.id = id then
          if prev = null then head := cur.next_node; else prev.next_node := cur.next_node; end if;
          if tail = cur then tail := prev; end if;
          deallocate(cur);
          count := count - 1;
          return true;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
      return false;
    end function;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function;

    impure function depth return natural is
    begin
      return count;
    end function;

    impure function max_depth return natural is
    begin
      return high_water;
    end function;

    procedure clear is
      variable n : node_ptr;
    begin
      while head /= null loop
        n := head;
        head := head.next_node;
        deallocate(n);
      end loop;
      tail := null;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_add_pipe is
  port (clk : in std_logic; in_valid : in std_logic; a, b : in unsigned(7 downto 0);
        out_valid : out std_logic; sum : out unsigned(7 downto 0); parity : out std_logic);
end entity;

architecture rtl of sat_add_pipe is
  signal s1_valid : std_logic := '0';
  signal s1_sum : unsigned(8 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      s1_valid <= in_valid;
      s1_sum <= resize(a, 9) + resize(b, 9);
      out_valid <= s1_valid;
      if s1_sum(8) = '1' then
        sum <= (others => '1');
        parity <= '0';
      else
        sum <= s1_sum(7 downto 0);
        parity <= xor s1_sum(7 downto 0);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.scoreboard_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant TRANSACTIONS : positive := 150;
  shared variable sb : scoreboard_t;
  signal clk : std_logic := '0';
  signal in_valid, out_valid, parity : std_logic := '0';
  signal a, b, sum : unsigned(7 downto 0) := (others => '0');
  signal sent, checked, mismatches, saturated : natural := 0;
  signal stop : boolean := false;

  function model(x, y : unsigned(7 downto 0); id : natural) return item_t is
    variable s : unsigned(8 downto 0) := resize(x, 9) + resize(y, 9);
  begin
    if s(8) = '1' then
      return (id, x"FF", '0');
    end if;
    return (id, s(7 downto 0), xor s(7 downto 0));
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.sat_add_pipe port map (clk, in_valid, a, b, out_valid, sum, parity);

  stimulus : process
    variable seed1 : positive := 42;
    variable seed2 : positive := 1337;
    variable r : real;
    variable x, y : unsigned(7 downto 0);

    impure function random_byte return unsigned is
    begin
      uniform(seed1, seed2, r);
      return to_unsigned(integer(trunc(r * 256.0)), 8);
    end function;
  begin
    wait until rising_edge(clk);
    for id in 1 to TRANSACTIONS loop
      -- idle cycles with probability 1/4
      uniform(seed1, seed2, r);
      while r < 0.25 loop
        in_valid <= '0';
        wait until rising_edge(clk);
        uniform(seed1, seed2, r);
      end loop;
      x := random_byte;
      y := random_byte;
      sb.push(model(x, y, id));
      a <= x;
      b <= y;
      in_valid <= '1';
      sent <= id;
      wait until rising_edge(clk);
    end loop;
    in_valid <= '0';
    wait;
  end process;

  monitor : process (clk)
    variable expected : item_t;
  begin
    if rising_edge(clk) and out_valid = '1' then
      expected := sb.pop;
      if sum /= expected.value or parity /= expected.parity then
        mismatches <= mismatches + 1;
        report "transaction " & integer'image(expected.id) & ": got " & to_hstring(sum) & "/" & std_logic'image(parity)
               & ", expected " & to_hstring(expected.value) & "/" & std_logic'image(expected.parity) severity error;
      end if;
      if expected.value = x"FF" then saturated <= saturated + 1; end if;
      checked <= checked + 1;
    end if;
  end process;

  finish : process
    variable found : boolean;
  begin
    wait until checked = TRANSACTIONS;
    wait until rising_edge(clk);
    report "scoreboard: " & integer'image(checked) & " checked, " & integer'image(mismatches) & " mismatches, "
           & integer'image(saturated) & " saturated, max depth " & integer'image(sb.max_depth);
    assert sb.is_empty report "scoreboard not drained: " & integer'image(sb.depth) severity error;
    -- out-of-order removal by key
    for i in 1 to 6 loop
      sb.push((i, to_unsigned(i, 8), '0'));
    end loop;
    found := sb.remove(4);
    assert found report "remove(4)" severity error;
    found := sb.remove(1);
    found := sb.remove(6);
    found := sb.remove(9);
    assert not found report "remove of a missing key" severity error;
    assert sb.pop.id = 2 and sb.pop.id = 3 and sb.pop.id = 5 and sb.is_empty
      report "order after removals" severity error;
    sb.push((7, x"07", '1'));
    sb.clear;
    assert sb.depth = 0 report "clear" severity error;
    report "done at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
