-- A transaction scoreboard kept as a linked list in a protected type: access types to records holding
-- access types to strings, allocation and deallocation, out-of-order matching, and a report of what is
-- left at the end of the test.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package scoreboard_pkg is
  type scoreboard_t is protected
    procedure expect(id : natural; data : std_logic_vector; note : string := "");
    procedure observe(id : natural; data : std_logic_vector);
    impure function pending return natural;
    impure function matched return natural;
    impure function mismatched return natural;
    procedure report_pending;
    procedure clear;
  end protected;
end package;

package body scoreboard_pkg is
  type entry_t;
  type entry_ptr is access entry_t;
  type slv_ptr is access std_logic_vector;
  type entry_t is record
    id : natural;
    data : slv_ptr;
    note : line;
    next_entry : entry_ptr;
  end record;

  type scoreboard_t is protected body
    variable head : entry_ptr := null;
    variable tail : entry_ptr := null;
    variable count, hits, misses : natural := 0;

    procedure expect(id : natural; data : std_logic_vector; note : string := "") is
      variable e : entry_ptr;
    begin
      e := new entry_t'(id => id, data => new std_logic_vector'(data), note => new string'(note),
                        next_entry => null);
      if tail = null then
        head := e;
      else
        tail.next_entry := e;
      end if;
      tail := e;
      count := count + 1;
    end procedure;

    procedure free(e : inout entry_ptr) is
    begin
      deallocate(e.data);
      deallocate(e.note);
      deallocate(e);
    end procedure;

    procedure observe(id : natural; data : std_logic_vector) is
      variable prev, cur : entry_ptr;
    begin
      cur := head;
      while cur /= null loop
        if cur.id = id then
          if cur.data.all = data then
            hits := hits + 1;
          else
            misses := misses + 1;
            report "id " & integer'image(id) & " expected " & to_hstring(cur.data.all) & " got " & to_hstring(data)
              & " (" & cur.note.all & ")" severity error;
          end if;
          if prev = null then
            head := cur.next_entry;
          else
            prev.next_entry := cur.next_entry;
          end if;
          if tail = cur then
            tail := prev;
          end if;
          free(cur);
          count := count - 1;
          return;
        end if;
        prev := cur;
        cur := cur.next_entry;
      end loop;
      misses := misses + 1;
      report "unexpected id " & integer'image(id) severity warning;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function matched return natural is
    begin
      return hits;
    end function;

    impure function mismatched return natural is
    begin
      return misses;
    end function;

    procedure report_pending is
      variable cur : entry_ptr := head;
      variable l : line;
    begin
      while cur /= null loop
        write(l, string'("pending "));
        write(l, cur.id);
        write(l, string'(": "));
        hwrite(l, cur.data.all);
        if cur.note.all'length > 0 then
          write(l, " [" & cur.note.all & "]");
        end if;
        writeline(output, l);
        cur := cur.next_entry;
      end loop;
    end procedure;

    procedure clear is
      variable next_one : entry_ptr;
    begin
      while head /= null loop
        next_one := head.next_entry;
        free(head);
        head := next_one;
      end loop;
      tail := null;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.scoreboard_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable sb : scoreboard_t;
  signal id : natural;
  signal data : std_logic_vector(11 downto 0);
  signal valid : boolean := false;
begin
  producer : process
  begin
    for i in 0 to 5 loop
      sb.expect(i, std_logic_vector(to_unsigned(i * 291, 12)), "txn" & integer'image(i));
    end loop;
    sb.expect(9, x"ABC");
    wait;
  end process;

  dut_model : process
    constant order : integer_vector := (2, 0, 1, 5, 4, 7);
  begin
    wait for 1 ns;
    for k in order'range loop
      id <= order(k);
      data <= std_logic_vector(to_unsigned(order(k) * 291, 12)) xor x"001" when order(k) = 4 else
              std_logic_vector(to_unsigned(order(k) * 291, 12));
      valid <= true;
      wait for 1 ns;
      valid <= false;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  checker : process (valid)
  begin
    if valid then
      sb.observe(id, data);
    end if;
  end process;

  finish : process
  begin
    wait for 20 ns;
    report "matched " & integer'image(sb.matched) & " mismatched " & integer'image(sb.mismatched)
      & " pending " & integer'image(sb.pending);
    sb.report_pending;
    sb.clear;
    report "after clear " & integer'image(sb.pending);
    std.env.finish;
  end process;
end architecture;
