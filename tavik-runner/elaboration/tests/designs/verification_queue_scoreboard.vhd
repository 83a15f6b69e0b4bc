-- A generic queue package instantiated for several element types, a generic scoreboard package that
-- instantiates the queue for its own item type, random stimulus and test cases chosen by a string generic.
package queue_pkg is
  generic (
    type element_t;
    function to_string(e : element_t) return string
  );

  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    impure function is_empty return boolean;
    impure function size return natural;
    impure function image return string;
    procedure clear;
  end protected queue_t;
end package queue_pkg;

package body queue_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : element_t;
    next_node : node_ptr;
  end record;

  type queue_t is protected body
    variable head, tail : node_ptr := null;
    variable count : natural := 0;

    procedure push(e : element_t) is
      variable n : node_ptr;
    begin
      n := new node_t'(value => e, next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return element_t is
      variable n : node_ptr := head;
      variable e : element_t;
    begin
      assert n /= null report "pop from empty queue" severity failure;
      e := n.value;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
      return e;
    end function;

    impure function peek return element_t is
    begin
      return head.value;
    end function;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function image return string is
      variable n : node_ptr := head;
      variable l : std.textio.line;
    begin
      std.textio.write(l, string'("["));
      while n /= null loop
        std.textio.write(l, to_string(n.value));
        if n.next_node /= null then
          std.textio.write(l, string'(", "));
        end if;
        n := n.next_node;
      end loop;
      std.textio.write(l, string'("]"));
      return l.all;
    end function;

    procedure clear is
      variable e : element_t;
    begin
      while head /= null loop
        e := pop;
      end loop;
    end procedure;
  end protected body queue_t;
end package body queue_pkg;

package scoreboard_pkg is
  generic (
    type item_t;
    function to_string(i : item_t) return string;
    function is_equal(l, r : item_t) return boolean
  );

  package item_queue is new work.queue_pkg generic map (element_t => item_t, to_string => to_string);

  type scoreboard_t is protected
    procedure set_name(n : string);
    procedure expect(i : item_t);
    procedure actual(i : item_t);
    impure function matches return natural;
    impure function mismatches return natural;
    impure function pending return natural;
    procedure final_report;
  end protected scoreboard_t;
end package scoreboard_pkg;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    variable expected_q : item_queue.queue_t;
    variable name : string(1 to 8) := "sb      ";
    variable n_match, n_mismatch, n_unexpected : natural := 0;

    procedure set_name(n : string) is
    begin
      name := (others => ' ');
      name(1 to n'length) := n;
    end procedure;

    procedure expect(i : item_t) is
    begin
      expected_q.push(i);
    end procedure;

    procedure actual(i : item_t) is
      variable e : item_t;
    begin
      if expected_q.is_empty then
        n_unexpected := n_unexpected + 1;
        report name & ": unexpected item " & to_string(i) severity error;
        return;
      end if;
      e := expected_q.pop;
      if is_equal(e, i) then
        n_match := n_match + 1;
      else
        n_mismatch := n_mismatch + 1;
        report name & ": mismatch, got " & to_string(i) & " expected " & to_string(e) severity error;
      end if;
    end procedure;

    impure function matches return natural is
    begin
      return n_match;
    end function;

    impure function mismatches return natural is
    begin
      return n_mismatch + n_unexpected;
    end function;

    impure function pending return natural is
    begin
      return expected_q.size;
    end function;

    procedure final_report is
    begin
      report name & ": " & integer'image(n_match) & " matched, " & integer'image(n_mismatch)
        & " mismatched, " & integer'image(n_unexpected) & " unexpected, " & integer'image(expected_q.size)
        & " pending " & expected_q.image;
    end procedure;
  end protected body scoreboard_t;
end package body scoreboard_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_types_pkg is
  type packet_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  function to_string(p : packet_t) return string;
  type color_t is (red, green, blue);
  function same(s : string) return string;
end package;

package body tb_types_pkg is
  function same(s : string) return string is
  begin
    return s;
  end function;

  function to_string(p : packet_t) return string is
  begin
    return "(" & to_hstring(p.addr) & ":" & to_hstring(p.data) & ":" & boolean'image(p.last) & ")";
  end function;
end package body;

package int_queue is new work.queue_pkg generic map (element_t => integer, to_string => to_string);
use work.tb_types_pkg.all;
package str_queue is new work.queue_pkg generic map (element_t => string(1 to 4), to_string => same);
library ieee;
use ieee.std_logic_1164.all;
package slv_sb is new work.scoreboard_pkg generic map (item_t => std_logic_vector(7 downto 0), to_string => ieee.std_logic_1164.to_hstring, is_equal => ieee.std_logic_1164."=");
use work.tb_types_pkg.all;
package pkt_sb is new work.scoreboard_pkg generic map (item_t => packet_t, to_string => to_string, is_equal => "=");
use work.tb_types_pkg.all;
package color_queue is new work.queue_pkg generic map (element_t => color_t, to_string => to_string);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.tb_types_pkg.all;

entity tb is
  generic (test_case : string(1 to 6) := "all   ");
end entity;

architecture sim of tb is
  shared variable iq : work.int_queue.queue_t;
  shared variable sq : work.str_queue.queue_t;
  shared variable cq : work.color_queue.queue_t;
  shared variable sb8 : work.slv_sb.scoreboard_t;
  shared variable psb : work.pkt_sb.scoreboard_t;

  type rng_t is protected
    procedure seed(s1, s2 : positive);
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_slv(n : positive) return std_logic_vector;
    impure function rand_bool(pct_true : natural) return boolean;
  end protected;

  type rng_t is protected body
    variable s1_v : positive := 1;
    variable s2_v : positive := 1;
    procedure seed(s1, s2 : positive) is
    begin
      s1_v := s1;
      s2_v := s2;
    end procedure;
    impure function rand_int(lo, hi : integer) return integer is
      variable r : real;
    begin
      uniform(s1_v, s2_v, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function;
    impure function rand_slv(n : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(0, 2 ** n - 1), n));
    end function;
    impure function rand_bool(pct_true : natural) return boolean is
    begin
      return rand_int(1, 100) <= pct_true;
    end function;
  end protected body;

  shared variable rng : rng_t;
begin
  main : process
    variable i : integer;
    variable total_errors : natural := 0;
    variable p : packet_t;
    variable hist : integer_vector(0 to 3) := (others => 0);

    procedure run_queue_test is
    begin
      report "queue test";
      for k in 1 to 5 loop
        iq.push(k * k);
      end loop;
      report "int queue " & iq.image & " size " & integer'image(iq.size);
      i := iq.pop;
      report "popped " & integer'image(i) & " peek " & integer'image(iq.peek);
      iq.clear;
      report "after clear " & iq.image & " empty=" & boolean'image(iq.is_empty);
      sq.push("abcd");
      sq.push("wxyz");
      report "str queue " & sq.image;
      report "popped " & sq.pop;
      cq.push(blue);
      cq.push(red);
      report "color queue " & cq.image;
    end procedure;

    procedure run_scoreboard_test is
      variable v : std_logic_vector(7 downto 0);
    begin
      report "scoreboard test";
      sb8.set_name("byte_sb");
      for k in 0 to 9 loop
        v := std_logic_vector(to_unsigned(k * 17, 8));
        sb8.expect(v);
      end loop;
      for k in 0 to 8 loop
        v := std_logic_vector(to_unsigned(k * 17, 8));
        if k = 4 then
          v(0) := not v(0);
        end if;
        sb8.actual(v);
      end loop;
      sb8.final_report;
      total_errors := total_errors + sb8.mismatches;
      psb.set_name("pkt_sb");
      psb.expect((x"10", x"BEEF", false));
      psb.expect((x"11", x"CAFE", true));
      psb.actual((x"10", x"BEEF", false));
      psb.actual((x"11", x"CAFE", true));
      psb.actual((x"12", x"0000", true));
      psb.final_report;
      total_errors := total_errors + psb.mismatches;
    end procedure;

    procedure run_random_test is
      variable n : integer;
      variable w : natural := 0;
    begin
      report "random test";
      rng.seed(42, 7);
      for k in 1 to 200 loop
        n := rng.rand_int(0, 3);
        assert n >= 0 and n <= 3 report "out of range" severity failure;
        hist(n) := hist(n) + 1;
        if rng.rand_bool(25) then
          w := w + 1;
        end if;
      end loop;
      report "histogram " & to_string(hist(0)) & " " & to_string(hist(1)) & " " & to_string(hist(2)) & " " & to_string(hist(3));
      report "weighted true count " & integer'image(w);
      report "slv " & to_hstring(rng.rand_slv(12));
    end procedure;
  begin
    report "running test case " & test_case;
    case test_case is
      when "queue " => run_queue_test;
      when "sb    " | "score " => run_scoreboard_test;
      when "random" => run_random_test;
      when "all   " =>
        run_queue_test;
        run_scoreboard_test;
        run_random_test;
      when others =>
        report "unknown test case " & test_case severity failure;
    end case;
    report "errors: " & integer'image(total_errors);
    std.env.stop(total_errors);
    wait;
  end process;
end architecture;
