-- A scoreboard package generic in its element type, its match function and its image function, as
-- verification libraries ship one: its protected type keeps a FIFO of expected items in a linked list,
-- checks in order or, for a second instance, finds and drops the first matching item; it is instantiated
-- for std_logic_vector words and for a record of transactions, and each instance keeps its own counts.
library ieee;
use ieee.std_logic_1164.all;

package scoreboard_generic_pkg is
  generic (
    type expected_t;
    function match(actual, expected : expected_t) return boolean;
    function to_str(v : expected_t) return string;
    IN_ORDER : boolean := true
  );

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure push(v : expected_t);
    procedure check(v : expected_t);
    impure function empty return boolean;
    impure function fifo_count return natural;
    impure function error_count return natural;
    impure function check_count return natural;
    procedure final_report;
  end protected;
end package;

package body scoreboard_generic_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : expected_t;
      next_node : node_ptr;
    end record;
    type name_ptr is access string;
    variable head, tail : node_ptr;
    variable name_v : name_ptr := new string'("scoreboard");
    variable items, errors, checks : natural := 0;

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    procedure push(v : expected_t) is
      variable n : node_ptr := new node_t;
    begin
      n.value := v;
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      items := items + 1;
    end procedure;

    procedure remove(variable prev, cur : inout node_ptr) is
      variable dead : node_ptr := cur;
    begin
      if prev = null then
        head := cur.next_node;
      else
        prev.next_node := cur.next_node;
      end if;
      if tail = cur then
        tail := prev;
      end if;
      deallocate(dead);
      items := items - 1;
    end procedure;

    procedure check(v : expected_t) is
      variable prev, cur : node_ptr;
      variable none : node_ptr := null;
    begin
      checks := checks + 1;
      if head = null then
        errors := errors + 1;
        report name_v.all & ": nothing expected, received " & to_str(v) severity error;
        return;
      end if;
      if IN_ORDER then
        if not match(v, head.value) then
          errors := errors + 1;
          report name_v.all & ": received " & to_str(v) & ", expected " & to_str(head.value) severity error;
        end if;
        cur := head;
        remove(none, cur);
      else
        cur := head;
        while cur /= null loop
          if match(v, cur.value) then
            remove(prev, cur);
            return;
          end if;
          prev := cur;
          cur := cur.next_node;
        end loop;
        errors := errors + 1;
        report name_v.all & ": received " & to_str(v) & " matches nothing pending" severity error;
      end if;
    end procedure;

    impure function empty return boolean is begin return head = null; end function;
    impure function fifo_count return natural is begin return items; end function;
    impure function error_count return natural is begin return errors; end function;
    impure function check_count return natural is begin return checks; end function;

    procedure final_report is
      variable cur : node_ptr := head;
    begin
      report name_v.all & ": " & integer'image(checks) & " checks, " & integer'image(errors) & " errors, "
        & integer'image(items) & " left";
      while cur /= null loop
        report name_v.all & ":   left " & to_str(cur.value);
        cur := cur.next_node;
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type cmd_t is (rd, wr);
  type trans_t is record
    cmd : cmd_t;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(7 downto 0);
  end record;
  function trans_image(t : trans_t) return string;
  function slv_match(actual, expected : std_logic_vector) return boolean;
end package;

package body types_pkg is
  function trans_image(t : trans_t) return string is
  begin
    return cmd_t'image(t.cmd) & "(" & to_hstring(t.addr) & ")=" & to_hstring(t.data);
  end function;

  function slv_match(actual, expected : std_logic_vector) return boolean is
  begin
    return std_match(actual, expected);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
package word_sb_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => std_logic_vector(7 downto 0), match => slv_match, to_str => to_hstring);

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
package trans_sb_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => trans_t, match => "=", to_str => trans_image, IN_ORDER => false);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable words : work.word_sb_pkg.scoreboard_t;
  shared variable trans : work.trans_sb_pkg.scoreboard_t;
  signal bus_data : std_logic_vector(7 downto 0) := x"00";
  signal bus_trans : trans_t := (rd, x"00", x"00");
  signal word_strobe, trans_strobe : boolean := false;
begin
  word_monitor : process (word_strobe'transaction)
  begin
    if now > 0 ns then
      words.check(bus_data);
    end if;
  end process;

  trans_monitor : process (trans_strobe'transaction)
  begin
    if now > 0 ns then
      trans.check(bus_trans);
    end if;
  end process;

  stim : process
    type word_array is array (natural range <>) of std_logic_vector(7 downto 0);
    constant received : word_array := (x"12", x"5A", x"33", x"56");
  begin
    words.set_name("words");
    trans.set_name("trans");
    words.push(x"12");
    words.push("0101----");
    words.push(x"34");
    words.push(x"56");
    for i in 0 to 2 loop
      trans.push((cmd_t'val(i mod 2), to_unsigned(i, 8), std_logic_vector(to_unsigned(16 * i + 1, 8))));
    end loop;
    wait for 1 ns;
    for v in 0 to 3 loop
      bus_data <= received(v);
      word_strobe <= true;
      wait for 1 ns;
    end loop;
    bus_trans <= (wr, x"01", x"11");
    trans_strobe <= true;
    wait for 1 ns;
    bus_trans <= (rd, x"02", x"21");
    trans_strobe <= true;
    wait for 1 ns;
    bus_trans <= (rd, x"00", x"01");
    trans_strobe <= true;
    wait for 1 ns;
    bus_trans <= (rd, x"00", x"01");
    trans_strobe <= true;
    wait for 1 ns;
    words.final_report;
    trans.final_report;
    report "empty " & boolean'image(words.empty) & " " & boolean'image(trans.empty) & ", errors "
      & integer'image(words.error_count + trans.error_count);
    wait;
  end process;
end architecture;
