-- Out-of-order scoreboard kept as a linked list by procedures on inout access parameters: expected
-- items carry a tag, actual items are matched by tag, drops and extras counted in an out record.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package sb_pkg is
  type item_t;
  type item_ptr is access item_t;
  type item_t is record
    tag : natural;
    data : std_logic_vector(15 downto 0);
    stamp : time;
    next_item : item_ptr;
  end record;

  type sb_stats_t is record
    matched, mismatched, extra, pending : natural;
    worst_latency : time;
  end record;
  constant EMPTY_STATS : sb_stats_t := (0, 0, 0, 0, 0 ns);

  procedure add_expected(variable head : inout item_ptr; tag : natural; data : std_logic_vector);
  procedure take(variable head : inout item_ptr; tag : natural; variable found : out item_ptr);
  procedure check_actual(variable head : inout item_ptr; tag : natural; data : std_logic_vector;
                         variable stats : inout sb_stats_t);
  procedure final_stats(variable head : inout item_ptr; variable stats : inout sb_stats_t);
  function image(s : sb_stats_t) return string;
end package;

package body sb_pkg is
  procedure add_expected(variable head : inout item_ptr; tag : natural; data : std_logic_vector) is
    variable p : item_ptr := head;
    variable it : item_ptr := new item_t'(tag, data, now, null);
  begin
    if head = null then
      head := it;
      return;
    end if;
    while p.next_item /= null loop
      p := p.next_item;
    end loop;
    p.next_item := it;
  end procedure;

  procedure take(variable head : inout item_ptr; tag : natural; variable found : out item_ptr) is
    variable prev : item_ptr := null;
    variable p : item_ptr := head;
  begin
    found := null;
    while p /= null loop
      if p.tag = tag then
        if prev = null then
          head := p.next_item;
        else
          prev.next_item := p.next_item;
        end if;
        p.next_item := null;
        found := p;
        return;
      end if;
      prev := p;
      p := p.next_item;
    end loop;
  end procedure;

  procedure check_actual(variable head : inout item_ptr; tag : natural; data : std_logic_vector;
                         variable stats : inout sb_stats_t) is
    variable it : item_ptr;
  begin
    take(head, tag, it);
    if it = null then
      stats.extra := stats.extra + 1;
      report "tag " & integer'image(tag) & " was never expected" severity warning;
      return;
    end if;
    if it.data = data then
      stats.matched := stats.matched + 1;
    else
      stats.mismatched := stats.mismatched + 1;
      report "tag " & integer'image(tag) & ": got " & to_hstring(data) & " expected " & to_hstring(it.data)
        severity error;
    end if;
    if now - it.stamp > stats.worst_latency then
      stats.worst_latency := now - it.stamp;
    end if;
    deallocate(it);
  end procedure;

  procedure final_stats(variable head : inout item_ptr; variable stats : inout sb_stats_t) is
    variable p : item_ptr;
  begin
    stats.pending := 0;
    while head /= null loop
      p := head;
      head := head.next_item;
      report "tag " & integer'image(p.tag) & " never arrived" severity error;
      stats.pending := stats.pending + 1;
      deallocate(p);
    end loop;
  end procedure;

  function image(s : sb_stats_t) return string is
  begin
    return "matched=" & integer'image(s.matched) & " mismatched=" & integer'image(s.mismatched) &
      " extra=" & integer'image(s.extra) & " pending=" & integer'image(s.pending) &
      " worst=" & time'image(s.worst_latency);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.sb_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal req_tag, rsp_tag : natural := 0;
  signal req_data, rsp_data : std_logic_vector(15 downto 0) := (others => '0');
  signal req_valid, rsp_valid : std_logic := '0';
  signal clk : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  -- answers each pair of requests in reverse order; corrupts tag 6 and renames tag 8
  dut : process
    variable held_tag : natural;
    variable held_data : std_logic_vector(15 downto 0);
    variable second : boolean := false;
  begin
    wait until rising_edge(clk);
    rsp_valid <= '0';
    if req_valid = '1' then
      if not second then
        held_tag := req_tag;
        held_data := req_data;
      else
        rsp_tag <= req_tag;
        rsp_data <= std_logic_vector(unsigned(req_data) + 1);
        rsp_valid <= '1';
        wait until rising_edge(clk);
        rsp_tag <= 99 when held_tag = 8 else held_tag;
        rsp_data <= x"DEAD" when held_tag = 6 else std_logic_vector(unsigned(held_data) + 1);
      end if;
      second := not second;
    end if;
  end process;

  bench : process
    variable expected : item_ptr := null;
    variable stats : sb_stats_t := EMPTY_STATS;
    variable l : line;
  begin
    for i in 0 to 10 loop
      wait until rising_edge(clk);
      req_tag <= i;
      req_data <= std_logic_vector(to_unsigned(i * 4099, 16));
      req_valid <= '1';
      add_expected(expected, i, std_logic_vector(to_unsigned(i * 4099 + 1, 16)));
      wait until rising_edge(clk);
      req_valid <= '0';
      if i mod 2 = 1 then
        for k in 1 to 2 loop
          wait until rising_edge(clk) and rsp_valid = '1' for 50 ns;
          check_actual(expected, rsp_tag, rsp_data, stats);
        end loop;
      end if;
    end loop;
    final_stats(expected, stats);
    write(l, image(stats));
    writeline(output, l);
    assert expected = null report "list not emptied" severity failure;
    running <= false;
    wait;
  end process;
end architecture;
